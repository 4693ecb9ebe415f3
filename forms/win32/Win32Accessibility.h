// What accessibility tools read of a Win32 control beyond what its system
// class tells them: a name of its own, set through the system's property
// services for accessible objects (oleacc).
#pragma once

#include <windows.h>

#include <string_view>

namespace Quorvane::Win32Accessibility {

// Names the control for accessibility tools; false where the system's
// property services cannot (Wine's, for one, do not implement it). Called
// on the thread of the window, which has COM initialised.
bool SetName(HWND control, std::string_view name);

}  // namespace Quorvane::Win32Accessibility
