// The window tests run inside one application object, set up as the
// program sets it up: on Qt's offscreen platform, or on the display Wine
// shows Win32 windows on.
#include <gtest/gtest.h>

#include "forms/FormBuilder.h"
#include "tests/window/TestApplication.h"
#include "window/StartUp.h"

namespace Quorvane::Testing {

namespace {
TApplication* Application = nullptr;
TRegionalSettingsDouble* RegionalSettings = nullptr;
}  // namespace

TApplication& TestApplication() { return *Application; }
TRegionalSettingsDouble& TestRegionalSettings() { return *RegionalSettings; }

std::unique_ptr<TFormMain> BuildFormMain() {
  auto form = std::make_unique<TFormMain>(nullptr);
  TFormBuilder::Build(*form, TestApplication());
  return form;
}

}  // namespace Quorvane::Testing

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (CTest does, at build time, without the tests'
  // environment) needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  using namespace Quorvane;
  Testing::TRegionalSettingsDouble regionalSettings(".", ".");
  Testing::RegionalSettings = &regionalSettings;
  TApplication application;
  Testing::Application = &application;
  StartUp(application);
  return RUN_ALL_TESTS();
}
