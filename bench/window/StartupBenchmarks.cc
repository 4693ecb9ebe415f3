// The time from process start to the first painted main window, offscreen:
// the program as built from its stored layout against a minimal Qt program
// that builds the same controls in code. Each iteration starts one process,
// which ends itself at its first paint (ExitAtFirstPaint.cpp); the peak
// resident memory of each process is reported beside its time.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

#include "bench/RatioReporter.h"
#include "bench/window/OffscreenSession.h"

extern char** environ;

namespace {

void StartUp(benchmark::State& state, const char* program) {
  std::string path = program;
  char* arguments[] = {path.data(), nullptr};
  long peakKibibytes = 0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end at its first paint");
      break;
    }
    peakKibibytes = std::max(peakKibibytes, usage.ru_maxrss);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(peakKibibytes) / 1024.0;
}

void BM_StartupReference(benchmark::State& state) { StartUp(state, QUORVANE_STARTUP_REFERENCE); }
void BM_StartupQuorvane(benchmark::State& state) { StartUp(state, QUORVANE_STARTUP_PROBE); }

BENCHMARK(BM_StartupReference)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupQuorvane)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  const Quorvane::Bench::TOffscreenSession offscreen;
  return Quorvane::Bench::RunWithRatios(argc, argv,
                                        {{"BM_StartupQuorvane", "BM_StartupReference", "<= 1.05"},
                                         {"BM_StartupQuorvane", "BM_StartupReference", "<= 1.05", "peak_rss_MiB"}});
}
