#include "window/StartUp.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "platform/PlatformFlags.h"
#include "text/DecimalSeparator.h"
#include "window/ProgramIcon.h"
#include "window/main.h"

namespace Quorvane {

namespace {

// What its user types to start this very program again: its name where the
// search path finds it first, as once installed, and its full path
// elsewhere (a build in a checkout, say). Where the system cannot say where
// the program file is, its name. Windows programs never say how to start
// them (their window system is always there), so they need not ask.
std::string StartCommand() {
#if defined(QUORVANE_OS_WINDOWS)
  return ProgramName;
#else
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return ProgramName;
  const char* const searchPath = std::getenv("PATH");
  std::string_view folders = searchPath != nullptr ? searchPath : "";
  while (!folders.empty()) {
    const std::size_t end = std::min(folders.find(':'), folders.size());
    // An empty entry is the current folder, as the shell takes it.
    const std::filesystem::path folder = end == 0 ? "." : std::filesystem::path(folders.substr(0, end));
    folders.remove_prefix(std::min(end + 1, folders.size()));
    const std::filesystem::path candidate = folder / ProgramName;
    const std::filesystem::file_status status = std::filesystem::status(candidate, error);
    constexpr auto executable =
        std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec | std::filesystem::perms::others_exec;
    if (!std::filesystem::is_regular_file(status) ||
        (status.permissions() & executable) == std::filesystem::perms::none)
      continue;
    return std::filesystem::equivalent(candidate, program, error) ? ProgramName : program.string();
  }
  return program.string();
#endif
}

}  // namespace

void StartUp(TApplication& application) {
  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  application.Initialize({ProgramName, QUORVANE_APPLICATION_ID, &StartCommand}, &OpenWindowSystem);
  application.SetTitle("Quorvane");
  application.SetIcon(ProgramIconImages);
  application.SetOnSettingsChange([] { LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange); });
  RegisterFormMainLayout();
}

}  // namespace Quorvane
