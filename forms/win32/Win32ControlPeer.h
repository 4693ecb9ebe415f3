// What every native control of the Win32 backend does alike: its child
// window on the form's window, made at once with its control's name, place,
// style and font, scaled to the window's DPI, and destroyed with the peer
// (Backend.h says who owns what).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/win32/Win32Dpi.h"
#include "forms/win32/Win32Font.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

// The window of a form of this backend, which hosts its controls.
inline TWin32ControlHost& Win32Host(TFormPeer& window) { return dynamic_cast<TWin32ControlHost&>(window); }

template <typename Interface>
class TWin32ControlPeer : public Interface, public TWin32ChildPeer {
 public:
  // A new child window of that system class and style on the form's window,
  // showing the text, in the control's font unless ownFont is false (the
  // system's font of that class, then).
  TWin32ControlPeer(TWin32ControlHost& host, const TControl& control, const char* className, DWORD style, DWORD exStyle,
                    const std::string& text, bool ownFont = true)
      : FHost(host), FControl(control), FOwnFont(ownFont) {
    Attach(host.NewChild(control, className, style, exStyle, text));
    ShowFont();
    if (!control.AccessibleName().empty()) NameWhenAsked(&control.AccessibleName());
  }

  ~TWin32ControlPeer() override {
    if (::IsWindow(FHandle) && Of(FHandle) == this) ::DestroyWindow(FHandle);
  }

  const std::string& Name() const override { return FControl.Name(); }

  void SetBounds(const TRect& bounds) override {
    const int dpi = FHost.Dpi();
    ::MoveWindow(FHandle, Win32Dpi::Scaled(bounds.Left, dpi), Win32Dpi::Scaled(bounds.Top, dpi),
                 Win32Dpi::Scaled(bounds.Width, dpi), Win32Dpi::Scaled(bounds.Height, dpi), TRUE);
  }

  void Command(WORD) override {}

  // The form's colour behind text in the font's colour.
  HBRUSH BackgroundBrush(HDC context, TSystemColour formColour) override {
    return PaintColours(context, SystemColourIndex(formColour));
  }

  void Rescale() override {
    SetBounds(FControl.BoundsRect());
    ShowFont();
  }

 protected:
  // The text in the font's colour on the system colour of that index.
  HBRUSH PaintColours(HDC context, int background) {
    ::SetTextColor(context, ::GetSysColor(SystemColourIndex(FControl.Font().Colour)));
    ::SetBkColor(context, ::GetSysColor(background));
    return ::GetSysColorBrush(background);
  }

 private:
  void ShowFont() {
    if (FOwnFont) ::SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FHost.FontFor(FControl.Font())), FALSE);
  }

  TWin32ControlHost& FHost;
  const TControl& FControl;
  const bool FOwnFont;
};

}  // namespace Quorvane
