// What the windows of the Win32 backend share. A control's child window
// points back at its peer (GWLP_USERDATA), so that the form's window
// procedure can hand the control's notices and colour requests to it, and
// tests can find a control by its component name. The peer sees the child's
// messages before its system class does, through a window procedure of its
// own (GWLP_WNDPROC) rather than the common controls' subclass chain, which
// keeps its data in a window property: Wine asks its server for that
// property twice for every message, some two hundred round trips a press.
//
// Places and sizes reach the backend as pixels at 96 DPI; the windows take
// them scaled to the DPI of their monitor (Win32Dpi.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/SystemColour.h"

namespace Quorvane {

class TControl;
class TForm;
struct TFont;

// The peer of a control's child window.
class TWin32ChildPeer {
 public:
  HWND Handle() const { return FHandle; }
  // The component name of its control.
  virtual const std::string& Name() const = 0;

  // A WM_COMMAND notice from the control (BN_CLICKED, ...).
  virtual void Command(WORD notice) = 0;
  // WM_CTLCOLORSTATIC and its kin, on a form of that colour: sets the
  // colours on the device context and gives the brush of the background.
  virtual HBRUSH BackgroundBrush(HDC context, TSystemColour formColour) = 0;
  // The monitor's DPI changed: the control takes its place and font anew.
  virtual void Rescale() = 0;

  // The peer of a child window of one of the backend's forms.
  static TWin32ChildPeer* Of(HWND child);

 protected:
  TWin32ChildPeer() = default;
  ~TWin32ChildPeer() = default;
  TWin32ChildPeer(const TWin32ChildPeer&) = delete;
  TWin32ChildPeer& operator=(const TWin32ChildPeer&) = delete;

  // Takes the new window, points it back at this peer and puts the peer's
  // procedure before the class's.
  void Attach(HWND child);

  // A message to the window, before its class's procedure; by default the
  // class's alone.
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) { return ClassMessage(message, wParam, lParam); }
  // The class's own handling of the message.
  LRESULT ClassMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcA(FClassProcedure, FHandle, message, wParam, lParam);
  }

  // Names the window for accessibility tools when the first asks for its
  // accessible object (WM_GETOBJECT): loading the system's property
  // services costs a start several milliseconds. The caller keeps *name as
  // long as the window stands; nullptr leaves the name its class gives.
  void NameWhenAsked(const std::string* name) { FNameWhenAsked = name; }

  HWND FHandle = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC FClassProcedure = nullptr;
  const std::string* FNameWhenAsked = nullptr;
};

// What a form's window gives the controls on it.
class TWin32ControlHost {
 public:
  HWND Handle() const { return FHandle; }
  int Dpi() const { return FDpi; }
  // The font at the window's DPI, made once for every control that shows
  // it; the window keeps it while any control may show it.
  virtual HFONT FontFor(const TFont& font) = 0;
  // A new child window for the control, at its place: visible, a tab stop
  // when the control has a place in the tab order, with an identifier of
  // its own on the window. Throws TWindowSystemError when the system makes
  // none.
  virtual HWND NewChild(const TControl& control, const char* className, DWORD style, DWORD exStyle,
                        const std::string& text) = 0;

 protected:
  ~TWin32ControlHost() = default;

  HWND FHandle = nullptr;
  int FDpi = 96;
};

// The text of a window, as GetWindowTextA gives it.
std::string WindowText(HWND window);

// The system's text for an error code of GetLastError.
std::string SystemErrorText(DWORD error);

// Hands a message of the thread's queue to a form's keyboard handling, as
// the message loop does before it dispatches one: Tab and Shift+Tab along
// the form's tab order, then the dialog manager's keys (Enter, access
// keys, arrows), a held key pressing once. Whether the form took it.
bool TakeFormKeys(MSG& message);

// Throws TWindowSystemError: "cannot make <what>", and the system's reason.
[[noreturn]] void ThrowMadeNone(const std::string& what);

// The native windows of a form and its controls, for the backend's own
// tests and tools.
HWND Win32Handle(const TForm& form);
HWND Win32Handle(const TControl& control);
// The child window of the form whose control has that name; nullptr if none.
HWND FindWin32Control(HWND form, std::string_view name);

}  // namespace Quorvane
