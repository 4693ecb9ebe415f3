// The program's start-up, written once for the program, its window tests
// and its benchmarks.
#pragma once

namespace Quorvane {

class TApplication;

// The name the program goes by in its messages and to the window system.
inline constexpr char ProgramName[] = "quorvane";

// In order: loads the decimal separator from the regional settings, opens
// the window system, sets the application's title and icon, binds the
// system's settings-change notice to reloading the separator, and registers
// what building the main window needs. Then the main form can be created.
void StartUp(TApplication& application);

}  // namespace Quorvane
