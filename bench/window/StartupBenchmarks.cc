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
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/RatioReporter.h"

extern char** environ;

namespace {

// A folder of this process's own (mkdtemp makes it 0700, as Qt asks), gone
// when the process ends.
struct TRuntimeFolder {
  TRuntimeFolder() : Path((std::filesystem::temp_directory_path() / "quorvane-startup-XXXXXX").string()) {
    if (mkdtemp(Path.data()) == nullptr) Path.clear();  // then Qt warns, and that is all
  }
  ~TRuntimeFolder() {
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove(Path, ignored);
  }
  TRuntimeFolder(const TRuntimeFolder&) = delete;
  TRuntimeFolder& operator=(const TRuntimeFolder&) = delete;

  std::string Path;
};

// This process's environment, on Qt's offscreen platform, with a private
// runtime folder (Qt warns at every start without one).
std::vector<std::string> OffscreenEnvironment() {
  std::vector<std::string> variables;
  bool runtimeFolder = false;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0) variables.push_back(entry);
    runtimeFolder = runtimeFolder || entry.rfind("XDG_RUNTIME_DIR=", 0) == 0;
  }
  variables.emplace_back("QT_QPA_PLATFORM=offscreen");
  if (!runtimeFolder) {
    static const TRuntimeFolder folder;
    if (!folder.Path.empty()) variables.push_back("XDG_RUNTIME_DIR=" + folder.Path);
  }
  return variables;
}

void StartUp(benchmark::State& state, const char* program) {
  std::vector<std::string> variables = OffscreenEnvironment();
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string path = program;
  char* arguments[] = {path.data(), nullptr};
  long peakKibibytes = 0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) {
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
  return Quorvane::Bench::RunWithRatios(argc, argv,
                                        {{"BM_StartupQuorvane", "BM_StartupReference", "<= 1.05"},
                                         {"BM_StartupQuorvane", "BM_StartupReference", "<= 1.05", "peak_rss_MiB"}});
}
