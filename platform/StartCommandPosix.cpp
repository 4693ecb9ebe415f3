// The start command on POSIX: the program file is where /proc/self/exe
// leads (Linux; elsewhere it cannot be found, and the name is all there
// is), and the search path is PATH, searched as the shell searches it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/StartCommand.h"

namespace Quorvane::Platform {

std::string StartCommand(std::string_view programName) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return std::string(programName);
  const char* const searchPath = std::getenv("PATH");
  std::string_view folders = searchPath != nullptr ? searchPath : "";
  while (!folders.empty()) {
    const std::size_t end = std::min(folders.find(':'), folders.size());
    // An empty entry is the current folder, as the shell takes it.
    const std::filesystem::path folder = end == 0 ? "." : std::filesystem::path(folders.substr(0, end));
    folders.remove_prefix(std::min(end + 1, folders.size()));
    const std::filesystem::path candidate = folder / programName;
    const std::filesystem::file_status status = std::filesystem::status(candidate, error);
    constexpr auto executable =
        std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec | std::filesystem::perms::others_exec;
    if (!std::filesystem::is_regular_file(status) ||
        (status.permissions() & executable) == std::filesystem::perms::none)
      continue;
    return std::filesystem::equivalent(candidate, program, error) ? std::string(programName) : program.string();
  }
  return program.string();
}

}  // namespace Quorvane::Platform
