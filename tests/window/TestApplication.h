// What the window tests share on every backend: the one application object
// of the test process, its regional settings (decimal symbol "." unless a
// test changes it), and the main window built from its stored layout.
#pragma once

#include <memory>

#include "forms/Application.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "window/main.h"

namespace Quorvane::Testing {

TApplication& TestApplication();
TRegionalSettingsDouble& TestRegionalSettings();

// FormMain as the program builds it, with whatever counter is installed.
std::unique_ptr<TFormMain> BuildFormMain();

}  // namespace Quorvane::Testing
