// The real program, started where no display can be opened: one line that
// names the display it tried, Qt's reason where a Wayland display could not
// be used, and how to get one, a failure status, and no abort (so no core
// dump).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TOutcome {
  int Status = 0;
  std::string Output;  // standard output and error together
};

// Runs the program with this process's environment less the display and
// platform variables, plus the given ones ("NAME=value"), which come first.
TOutcome RunProgram(std::string program, const std::vector<std::string>& added) {
  std::vector<std::string> variables = added;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    const bool given = std::any_of(added.begin(), added.end(),
                                   [&](const std::string& setting) { return setting.rfind(name + "=", 0) == 0; });
    if (!given && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
      variables.push_back(entry);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  char* arguments[] = {program.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));

  TOutcome outcome;
  std::array<char, 4096> buffer{};
  for (ssize_t got; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
    outcome.Output.append(buffer.data(), static_cast<std::size_t>(got));
  ::close(pipe[0]);
  ::waitpid(child, &outcome.Status, 0);
  return outcome;
}

// A copy of the program outside its build tree, as an installed one is,
// gone with the test.
class TInstalledCopy {
 public:
  TInstalledCopy() {
    std::filesystem::create_directories(FFolder);
    // Private, as a session's runtime folder is.
    std::filesystem::permissions(FFolder, std::filesystem::perms::owner_all);
    std::filesystem::copy_file(QUORVANE_PROGRAM, Program(), std::filesystem::copy_options::overwrite_existing);
  }
  ~TInstalledCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
  }
  TInstalledCopy(const TInstalledCopy&) = delete;
  TInstalledCopy& operator=(const TInstalledCopy&) = delete;

  std::string Folder() const { return FFolder.string(); }
  std::string Program() const { return (FFolder / "quorvane").string(); }

 private:
  std::filesystem::path FFolder =
      std::filesystem::temp_directory_path() / ("quorvane-installed-" + std::to_string(::getpid()));
};

// The program's one line for a display it could not open, with each of
// the texts somewhere in it, and its failure status.
void ExpectNoDisplayLine(const TOutcome& outcome, const std::vector<std::string>& said) {
  ASSERT_TRUE(WIFEXITED(outcome.Status)) << "ended by signal " << WTERMSIG(outcome.Status);
  EXPECT_NE(WEXITSTATUS(outcome.Status), 0);
  EXPECT_EQ(std::count(outcome.Output.begin(), outcome.Output.end(), '\n'), 1) << outcome.Output;
  EXPECT_EQ(outcome.Output.back(), '\n');
  EXPECT_EQ(outcome.Output.rfind("quorvane: cannot open its window: no display could be opened; ", 0), 0u)
      << outcome.Output;
  for (const std::string& text : said)
    EXPECT_NE(outcome.Output.find(text), std::string::npos) << text << "\n" << outcome.Output;
}

TEST(NoDisplay, ProgramSaysWhichDisplayItTriedAndHowToStartItInOneLineAndFails) {
  // An X display number with no server: its socket does not exist; and a
  // Wayland display no compositor listens on.
  const std::string deadDisplay = ":1019";
  struct stat socket {};
  ASSERT_NE(::stat("/tmp/.X11-unix/X1019", &socket), 0) << "an X server runs on " << deadDisplay;
  const std::string deadWayland = "quorvane-no-compositor-" + std::to_string(::getpid());
  const TInstalledCopy installed;
  const char* const searchPath = std::getenv("PATH");
  const std::string pathWithInstalled = "PATH=" + installed.Folder() + ":" + (searchPath != nullptr ? searchPath : "");
  const std::string built = std::filesystem::canonical(QUORVANE_PROGRAM).string();

  struct TRow {
    const char* Name;
    std::string Program;
    std::vector<std::string> Variables;
    std::vector<std::string> Said;  // each somewhere in the line
  };
  const TRow rows[] = {
      {"in its build tree, DISPLAY naming a display with no server, so started by its path",
       QUORVANE_PROGRAM,
       {"DISPLAY=" + deadDisplay},
       {"tried DISPLAY=\":1019\". ", "\"xvfb-run -a " + built + "\"."}},
      {"installed where the search path finds it, neither DISPLAY nor WAYLAND_DISPLAY set",
       installed.Program(),
       {pathWithInstalled},
       {"tried none (DISPLAY and WAYLAND_DISPLAY are unset)", "\"xvfb-run -a quorvane\"."}},
      // Qt's reason names its Wayland plugin, which is either missing (no
      // qt6-wayland) or found with no compositor to talk to.
      {"WAYLAND_DISPLAY naming a display with no compositor",
       installed.Program(),
       {pathWithInstalled, "WAYLAND_DISPLAY=" + deadWayland, "XDG_RUNTIME_DIR=" + installed.Folder()},
       {"tried WAYLAND_DISPLAY=\"" + deadWayland + "\" (Qt: ", "Qt platform plugin \"wayland\"",
        "\"xvfb-run -a quorvane\"."}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ExpectNoDisplayLine(RunProgram(row.Program, row.Variables), row.Said);
  }
}

// Told to use Wayland alone (QT_QPA_PLATFORM), with no compositor to use:
// the same line, naming the Wayland display Qt tried and not the X one it
// did not.
TEST(NoDisplay, ProgramToldToUseWaylandAloneSaysSoInTheSameLine) {
  const std::string deadWayland = "quorvane-no-compositor-" + std::to_string(::getpid());
  const TInstalledCopy installed;
  const std::string runtime = "XDG_RUNTIME_DIR=" + installed.Folder();  // no compositor's socket in it
  struct TRow {
    const char* Name;
    std::vector<std::string> Variables;
    std::vector<std::string> Said;
  };
  const TRow rows[] = {
      {"WAYLAND_DISPLAY naming a display with no compositor",
       {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + deadWayland, runtime},
       {"tried WAYLAND_DISPLAY=\"" + deadWayland + "\", as QT_QPA_PLATFORM=\"wayland\" asks (Qt: "}},
      {"WAYLAND_DISPLAY unset, an X display set",
       {"QT_QPA_PLATFORM=wayland", "DISPLAY=:1019", runtime},
       {"tried the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is unset), as QT_QPA_PLATFORM=\"wayland\" asks"}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TOutcome outcome = RunProgram(QUORVANE_PROGRAM, row.Variables);
    if (outcome.Output.find("Could not find the Qt platform plugin \"wayland\"") != std::string::npos)
      GTEST_SKIP() << "Qt's Wayland platform is not installed (package qt6-wayland)";
    ExpectNoDisplayLine(outcome, row.Said);
    EXPECT_EQ(outcome.Output.find("DISPLAY=\":1019\""), std::string::npos) << outcome.Output;
  }
}

}  // namespace
