// What accessibility tools read of a Win32 control beyond what its system
// class tells them: a name of its own, or a live setting, set through the
// system's property services for accessible objects (oleacc).
//
// The services are COM objects: loading COM and oleacc costs a start-up
// several milliseconds, so it waits until a tool first asks a named
// control for its accessible object (WM_GETOBJECT, which no window sees
// unless such a tool runs; the control's peer watches for it, Win32Window.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace Quorvane::Win32Accessibility {

// Names the control for accessibility tools now; false where the system's
// property services cannot (Wine's, for one, do not implement them). Called
// on the thread of the window; COM is initialised there first if need be.
bool SetName(HWND control, std::string_view name);

// Makes the window a polite live region for UI Automation (its LiveSetting
// property): tools speak its changes when they are done speaking. False
// where the property services cannot (Wine's, again).
bool SetPoliteLiveRegion(HWND window);

}  // namespace Quorvane::Win32Accessibility
