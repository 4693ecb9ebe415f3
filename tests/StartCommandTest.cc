// The start command with the system's own program file and search path:
// this test program, found under a name in folders of the test's own.
#include "platform/StartCommand.h"

#include <gtest/gtest.h>

#include "platform/PlatformFlags.h"

#if !defined(QUORVANE_OS_WINDOWS)

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Quorvane::Platform {
namespace {

// Folders holding this program under a name, another program under the
// same name, and a file of that name that is no program; PATH and the
// current folder as they were, and the folders gone, at the end.
class StartCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"this", "other", "plain"}) std::filesystem::create_directories(FRoot / folder);
    std::filesystem::create_symlink(Program(), FRoot / "this" / Name);
    std::ofstream(FRoot / "other" / Name) << "#!/bin/sh\n";
    std::ofstream(FRoot / "plain" / Name) << "#!/bin/sh\n";
    std::filesystem::permissions(FRoot / "other" / Name, std::filesystem::perms::owner_all);
    std::filesystem::permissions(FRoot / "plain" / Name,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  void TearDown() override {
    std::filesystem::current_path(FSavedFolder);
    if (FSavedPath) ::setenv("PATH", FSavedPath->c_str(), 1);
    else ::unsetenv("PATH");
    std::filesystem::remove_all(FRoot);
  }

  static std::string Program() { return std::filesystem::canonical("/proc/self/exe").string(); }
  std::string Folder(const char* name) const { return (FRoot / name).string(); }

  static constexpr const char* Name = "quorvane-start-command-test";
  const std::filesystem::path FRoot =
      std::filesystem::temp_directory_path() / ("quorvane-start-command-" + std::to_string(::getpid()));

 private:
  const std::filesystem::path FSavedFolder = std::filesystem::current_path();
  const std::optional<std::string> FSavedPath =
      std::getenv("PATH") != nullptr ? std::optional<std::string>(std::getenv("PATH")) : std::nullopt;
};

TEST_F(StartCommandTest, TheNameWhereTheSearchPathFindsThisProgramFirstItsPathElsewhere) {
  const struct {
    const char* Name;
    std::optional<std::string> Path;
    std::string Command;
  } cases[] = {
      {"found first", "/nonexistent:" + Folder("this"), Name},
      {"a file that is no program passed over", Folder("plain") + ":" + Folder("this"), Name},
      {"another program of that name found first", Folder("other") + ":" + Folder("this"), Program()},
      {"not on the search path", Folder("other") + ":/nonexistent", Program()},
      {"an empty entry, the current folder, finds it", Folder("plain") + "::/nonexistent", Name},
      {"no search path", std::nullopt, Program()},
  };
  std::filesystem::current_path(FRoot / "this");
  for (const auto& row : cases) {
    if (row.Path) ::setenv("PATH", row.Path->c_str(), 1);
    else ::unsetenv("PATH");
    EXPECT_EQ(StartCommand(Name), row.Command) << row.Name;
  }
}

}  // namespace
}  // namespace Quorvane::Platform

#endif
