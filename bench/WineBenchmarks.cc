// The Windows program's benchmarks, under Wine, side by side in one run:
//  - the time from process start to the first painted main window, for
//    Quorvane.exe built from its stored layout against a minimal Win32
//    program that builds the same controls in code (bench/window/win32);
//  - appending a line to a log of 100,000 lines against one of 100, as
//    the Windows probe measures it with the performance counter: shown at
//    once, and in a run of commands with no message loop between them.
// The Windows programs come from the build folder that QUORVANE_WINDOWS_BUILD
// names (scripts/bench sets it), and run under `wine` with this process's
// DISPLAY and WINEPREFIX.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"

extern char** environ;

namespace {

std::string WindowsProgram(const char* name) {
  const char* build = std::getenv("QUORVANE_WINDOWS_BUILD");
  return std::string(build != nullptr ? build : "build/i686-w64-mingw32") + "/bench/window/win32/" + name + ".exe";
}

// Runs the Windows program under Wine; its standard output when it ended
// with status 0.
std::optional<std::string> RunUnderWine(const std::string& program, std::vector<std::string> arguments = {}) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<std::string> words = {"wine", program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "wine", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  std::string output;
  if (spawned == 0) {
    std::array<char, 256> buffer{};
    for (ssize_t got; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
      output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return output;
}

void StartUp(benchmark::State& state, const char* program) {
  const std::string path = WindowsProgram(program);
  for (auto _ : state) {
    if (!RunUnderWine(path)) {
      state.SkipWithError("the program did not end at its first paint");
      break;
    }
  }
}

void BM_WineStartupReference(benchmark::State& state) { StartUp(state, "quorvane_startup_reference"); }
void BM_WineStartupQuorvane(benchmark::State& state) { StartUp(state, "quorvane_startup_probe"); }

// One probe run per iteration: the mean of its appends, in the probe's own time.
// A run's appends take well under a microsecond each: ten times as many
// keep the counter's and the machine's noise out of their mean.
void AppendToLogOf(benchmark::State& state, int lines, bool run = false) {
  const int appends = run ? 2000 : 200;
  const std::string path = WindowsProgram("quorvane_memo_probe");
  std::vector<std::string> arguments = {std::to_string(lines), std::to_string(appends)};
  if (run) arguments.emplace_back("run");
  for (auto _ : state) {
    const std::optional<std::string> nanoseconds = RunUnderWine(path, arguments);
    if (!nanoseconds) {
      state.SkipWithError("the probe failed");
      break;
    }
    state.SetIterationTime(std::strtod(nanoseconds->c_str(), nullptr) * 1e-9);
  }
}

void BM_WineMemoAppendToLogOf100Lines(benchmark::State& state) { AppendToLogOf(state, 100); }
void BM_WineMemoAppendToLogOf100000Lines(benchmark::State& state) { AppendToLogOf(state, 100'000); }
void BM_WineMemoRunOfAppendsToLogOf100Lines(benchmark::State& state) { AppendToLogOf(state, 100, true); }
void BM_WineMemoRunOfAppendsToLogOf100000Lines(benchmark::State& state) { AppendToLogOf(state, 100'000, true); }

// One start per repetition, and many of them, so that the random
// interleaving alternates the two programs start by start: a shared
// machine's speed drifts within the seconds that ten starts in a row take.
BENCHMARK(BM_WineStartupReference)->UseRealTime()->Iterations(1)->Repetitions(40);
BENCHMARK(BM_WineStartupQuorvane)->UseRealTime()->Iterations(1)->Repetitions(40);
BENCHMARK(BM_WineMemoAppendToLogOf100Lines)->UseManualTime()->Iterations(3);
BENCHMARK(BM_WineMemoAppendToLogOf100000Lines)->UseManualTime()->Iterations(3);
BENCHMARK(BM_WineMemoRunOfAppendsToLogOf100Lines)->UseManualTime()->Iterations(3);
BENCHMARK(BM_WineMemoRunOfAppendsToLogOf100000Lines)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Quorvane::Bench::RunWithRatios(
      argc, argv,
      {{"BM_WineStartupQuorvane", "BM_WineStartupReference", "<= 1.10"},
       {"BM_WineMemoAppendToLogOf100000Lines", "BM_WineMemoAppendToLogOf100Lines", "<= 2"},
       {"BM_WineMemoRunOfAppendsToLogOf100000Lines", "BM_WineMemoRunOfAppendsToLogOf100Lines", "<= 2"}});
}
