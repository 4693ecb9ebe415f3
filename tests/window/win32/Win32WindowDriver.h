// What the Win32 window tests share besides the driver: the native windows
// by component name, real input through SendInput, the event loop run as
// the application runs it, and what a window shows.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "forms/Form.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane::Testing {

// The form's child window of the control of that name.
inline HWND FindControl(const TForm& form, const std::string& name) {
  const HWND control = FindWin32Control(Win32Handle(form), name);
  if (control == nullptr) throw std::runtime_error("no control named " + name);
  return control;
}

// Handles the messages that wait, as the application's loop does.
void ProcessMessages();

// Presses the keys in order, then lets them go in reverse: {VK_CONTROL, 'A'} for Ctrl+A.
void TypeKeys(std::initializer_list<WORD> keys);

// The window's text, as WM_GETTEXT gives it.
std::string TextOf(HWND window);

// The size of the text in the window's font, as GDI measures it.
SIZE TextExtent(HWND window, const std::string& text);

// The name an accessibility tool reads for the window, through the
// system's own accessible object for its kind of control.
std::string AccessibleName(HWND window);

}  // namespace Quorvane::Testing
