// The Test command's ten waits of 100 ms, made precise by the sleep and
// timer resolution seams, against the same loop on the system's plain wait:
// how far the laps fall from 100 ms, each way, and the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/RatioReporter.h"
#include "bench/TestLaps.h"
#include "platform/PlatformFlags.h"
#include "platform/Sleep.h"
#include "platform/TimerResolution.h"
#include "stopwatch/QuorvaneTimer.h"

#if defined(QUORVANE_OS_WINDOWS)
#include <windows.h>
#else
#include <time.h>
#endif

#if defined(QUORVANE_HAS_TIMER_SLACK)
#include <sys/prctl.h>
#endif

namespace Quorvane {
namespace {

#if defined(QUORVANE_OS_WINDOWS)
// Sleep at whatever timer resolution the machine has at the moment.
void PlainWait(uint32_t milliseconds) { ::Sleep(milliseconds); }
#else
// clock_nanosleep at the thread's own timer slack (no signals arrive here,
// so one call waits the whole time).
void PlainWait(uint32_t milliseconds) {
  const timespec duration{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1'000'000};
  clock_nanosleep(CLOCK_MONOTONIC, 0, &duration, nullptr);
}
#endif

void BM_PreciseTestLoop(benchmark::State& state) {
  TQuorvaneTimer timer(nullptr);
  Bench::MeasureLapError(state, [&] {
    const Platform::TMillisecondTimerResolution resolution;
    return Bench::BareTestLoop(timer, Platform::Sleep);
  });
}
BENCHMARK(BM_PreciseTestLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainWaitTestLoop(benchmark::State& state) {
  TQuorvaneTimer timer(nullptr);
  Bench::MeasureLapError(state, [&] { return Bench::BareTestLoop(timer, PlainWait); });
#if defined(QUORVANE_HAS_TIMER_SLACK)
  state.counters["slack_ns"] = prctl(PR_GET_TIMERSLACK, 0L, 0L, 0L, 0L);
#endif
}
BENCHMARK(BM_PlainWaitTestLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
  return Quorvane::Bench::RunWithRatios(
      argc, argv, {{"BM_PreciseTestLoop", "BM_PlainWaitTestLoop", "< 1", Quorvane::Bench::LapErrorCounter}});
}
