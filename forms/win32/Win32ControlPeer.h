// What every native control of the Win32 backend does alike: its child
// window on the form's window takes a name, a place and a font, scaled to
// the window's DPI. The form's window owns the child window and destroys it
// with itself; the peer owns the font, which outlives the window since the
// form's window goes before its controls.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "forms/Backend.h"
#include "forms/win32/Win32Accessibility.h"
#include "forms/win32/Win32Dpi.h"
#include "forms/win32/Win32Font.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

template <typename Interface>
class TWin32ControlPeer : public Interface, public TWin32ChildPeer {
 public:
  // A new child window of that system class and style on the form's window.
  TWin32ControlPeer(HWND form, const char* className, DWORD style, DWORD exStyle = 0)
      : FClassName(className), FStyle(style), FExStyle(exStyle) {
    Create(form);
  }

  ~TWin32ControlPeer() override {
    // A control that goes before its form takes its window along.
    if (::IsWindow(FHandle) && Of(FHandle) == this) ::DestroyWindow(FHandle);
  }

  void SetName(std::string_view name) override { FName = name; }
  void SetAccessibleName(std::string_view name) override {
    FAccessibleName = name;
    Win32Accessibility::SetNameWhenAsked(FHandle, &FAccessibleName);
  }

  void SetBounds(const TRect& bounds) override {
    if (bounds == FBounds && FPlaced) return;  // moving a window costs the system a round of messages
    FBounds = bounds;
    FPlaced = true;
    const int dpi = Win32Dpi::Of(FHandle);
    ::MoveWindow(FHandle, Win32Dpi::Scaled(bounds.Left, dpi), Win32Dpi::Scaled(bounds.Top, dpi),
                 Win32Dpi::Scaled(bounds.Width, dpi), Win32Dpi::Scaled(bounds.Height, dpi), TRUE);
  }

  void SetFont(const TFont& font) override {
    FFont = font;
    ShowFont();
  }

  void Repaint() override { ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

  void Command(WORD) override {}

  // The form's colour behind text in the font's colour.
  HBRUSH Colours(HDC context, TSystemColour formColour) override {
    return PaintColours(context, SystemColourIndex(formColour));
  }

  // A window not placed yet is given its place, at the DPI of that time, when it is.
  void Rescale() override {
    if (FPlaced) {
      FPlaced = false;
      SetBounds(FBounds);
    }
    ShowFont();
  }

 protected:
  // The text in the font's colour on the system colour of that index.
  HBRUSH PaintColours(HDC context, int background) {
    ::SetTextColor(context, ::GetSysColor(SystemColourIndex(FFont ? FFont->Colour : TSystemColour::WindowText)));
    ::SetBkColor(context, ::GetSysColor(background));
    return ::GetSysColorBrush(background);
  }

  // The control's own font instead of one set: the system's.
  void DropFont() {
    FFont.reset();
    ShowFont();
  }

  // Makes the window anew with another style, for the styles a control
  // reads only when it is created; text, place, font and its place in the
  // order of the form's children carry over.
  void Recreate(DWORD style) {
    const HWND old = FHandle;
    const std::string text = WindowText(old);
    FStyle = style;
    Create(::GetParent(old));
    ::SetWindowTextA(FHandle, text.c_str());
    ::SetWindowPos(FHandle, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::DestroyWindow(old);
    if (!FAccessibleName.empty()) Win32Accessibility::SetNameWhenAsked(FHandle, &FAccessibleName);
    Rescale();
  }

  DWORD Style() const { return FStyle; }
  // Whether the window has been given its place: until then it stands at 0, 0 with no size.
  bool Placed() const { return FPlaced; }

 private:
  // Each child window has an identifier of its own, by which the dialog
  // manager names the default button.
  void Create(HWND form) {
    static int lastIdentifier = 100;
    FHandle = ::CreateWindowExA(FExStyle, FClassName, "", WS_CHILD | WS_VISIBLE | FStyle, 0, 0, 0, 0, form,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(++lastIdentifier)),
                                ::GetModuleHandleA(nullptr), nullptr);
    Attach(FHandle);
  }

  // The window lets go of the old font before it is deleted.
  void ShowFont() {
    TWin32Font font = FFont ? TWin32Font(*FFont, Win32Dpi::Of(FHandle)) : TWin32Font();
    ::SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), TRUE);
    FNativeFont = std::move(font);
  }

  const char* FClassName;
  DWORD FStyle;
  DWORD FExStyle;
  TRect FBounds;
  bool FPlaced = false;  // FBounds is where the window stands
  std::optional<TFont> FFont;
  TWin32Font FNativeFont;
  std::string FAccessibleName;  // what the window is named when a tool asks
};

}  // namespace Quorvane
