#include "bench/TestLaps.h"

#include <cmath>

namespace Quorvane::Bench {

namespace {

// Elapsed's extended milliseconds, through whole nanoseconds: exact to far
// below the microseconds a wait is off by.
double Milliseconds(Extended elapsed) {
  return static_cast<double>((elapsed * Extended::FromInt64(1'000'000)).RoundToInt64()) / 1e6;
}

}  // namespace

std::vector<double> BareTestLoop(TQuorvaneTimer& timer, void (*wait)(uint32_t milliseconds)) {
  std::vector<double> laps;
  laps.reserve(TestLapCount);
  timer.Start();
  for (int lap = 0; lap < TestLapCount; ++lap) {
    wait(TestLapMilliseconds);
    laps.push_back(Milliseconds(timer.Elapsed()));
  }
  timer.Stop();
  return laps;
}

void MeasureLapError(benchmark::State& state, const std::function<std::vector<double>()>& test) {
  double totalError = 0;
  int64_t laps = 0;
  for (auto _ : state) {
    for (double lap : test()) {
      totalError += std::abs(lap - TestLapMilliseconds);
      ++laps;
    }
  }
  state.counters[LapErrorCounter] = laps > 0 ? totalError / static_cast<double>(laps) : 0.0;
}

}  // namespace Quorvane::Bench
