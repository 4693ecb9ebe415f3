#include "window/StartUp.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "platform/PlatformFlags.h"
#include "text/DecimalSeparator.h"
#include "window/ProgramIcon.h"
#include "window/main.h"

namespace Quorvane {

namespace {

// Whether this process runs a program of the build tree it was built in, as
// in a checkout, rather than one installed elsewhere. Where the system
// cannot say where the program file is, it counts as installed. Windows
// programs never say how to start them (their window system is always
// there), so they need not ask.
bool RunsFromItsBuildTree() {
#if defined(QUORVANE_OS_WINDOWS)
  return false;
#else
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return false;
  const std::filesystem::path buildTree = std::filesystem::weakly_canonical(QUORVANE_BUILD_TREE, error);
  if (error) return false;
  const auto [tree, inside] = std::mismatch(buildTree.begin(), buildTree.end(), program.begin(), program.end());
  return tree == buildTree.end();
#endif
}

}  // namespace

void StartUp(TApplication& application) {
  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  application.Initialize({ProgramName, QUORVANE_APPLICATION_ID, RunsFromItsBuildTree() ? "scripts/run" : ProgramName},
                         &OpenWindowSystem);
  application.SetTitle("Quorvane");
  application.SetIcon(ProgramIconImages);
  application.SetOnSettingsChange([] { LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange); });
  RegisterFormMainClasses();
}

}  // namespace Quorvane
