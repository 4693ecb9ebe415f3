// A form's top-level window on Win32, of the one window class of forms,
// whose window procedure handles the messages of the window and of its
// controls.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "forms/Backend.h"
#include "forms/win32/Win32Announcer.h"
#include "forms/win32/Win32DialogKeys.h"
#include "forms/win32/Win32Font.h"
#include "forms/win32/Win32TextMeasure.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

class TWin32FormPeer final : public TFormPeer, public TWin32ControlHost {
 public:
  // Throws TWindowSystemError when the system makes no window.
  TWin32FormPeer(const TForm& form, TFormEvents& events);
  ~TWin32FormPeer() override;

  void SetCaption(std::string_view caption) override;
  void Show() override;
  void Close() override;
  void Repaint() override;
  void Announce(std::string_view text) override;
  TSize TextSize(std::string_view text, const TFont& font) const override;
  int StatusBarHeight() const override;
  int MemoHeight(int lines, const TFont& font, bool horizontalScrollBar) const override;
  void SetClientSize(TSize client) override { ResizeClientArea(client); }
  TRect WorkArea() const override;
  void SetPlace(int left, int top) override;
  // The controls stand among the window's children in the order they were
  // made, the order a reader meets them, which accessibility tools follow;
  // Tab follows the tab order (Win32DialogKeys.h), which may differ.
  void SetTabOrder(std::span<TControlPeer* const> order) override;

  HFONT FontFor(const TFont& font) override;
  HWND NewChild(const TControl& control, const char* className, DWORD style, DWORD exStyle,
                const std::string& text) override;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The peer of a window of the form class; nullptr for any other window.
  static TWin32FormPeer* Of(HWND window);

 private:
  // Hands a message for the window to the dialog keys, with its tab order.
  friend bool TakeFormKeys(MSG& message);

  // Hands each message to its handler below; the others go to DefWindowProc.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: a control's notice goes to its peer.
  void ControlCommand(WPARAM wParam, LPARAM lParam);
  // WM_CTLCOLORSTATIC and its kin: the control's brush; nullptr for a window of no peer.
  HBRUSH ControlBackground(HDC context, HWND control);
  // WM_ERASEBKGND: the client area in the form's colour.
  void EraseBackground(HDC context);
  // DM_GETDEFID: the push button with the focus is the default one, which
  // Enter clicks; 0 when none has it.
  LRESULT DefaultButton() const;
  // WM_SIZE: the form hears of the new client size, not of a minimised window's.
  void Resized(WPARAM kind);
  // WM_WINDOWPOSCHANGING and WM_GETMINMAXINFO: the width stays within the form's limits.
  void KeepWidthLimits(WINDOWPOS& place) const;
  void TrackWithinLimits(MINMAXINFO& limits) const;
  // WM_ACTIVATE: the focus is kept on leaving, and goes back on return.
  void Activated(WPARAM state);
  // WM_SYSCOLORCHANGE: the controls repaint in the new colours.
  void SystemColoursChanged(WPARAM wParam, LPARAM lParam);
  // The window moved to a monitor of that DPI, to the place the system suggests.
  void DpiChanged(int dpi, const RECT& suggested);
  // WM_DESTROY: a window that another program destroyed is closed for good.
  void Destroyed();

  // The outer rectangle of a client area of that size, for the frame of that style.
  RECT OuterRect(TSize client, DWORD style) const;
  int OuterWidth(int clientWidth) const;
  void ResizeClientArea(TSize client);

  const TForm& FForm;
  TFormEvents& FEvents;
  mutable TWin32TextMeasure FTextMeasure;
  std::vector<std::pair<TFont, TWin32Font>> FFonts;  // made at FDpi
  int FChildren = 0;                                 // made so far, each with its identifier
  TWin32TabOrder FTabOrder;
  HWND FFocus = nullptr;     // the control to give the focus when the window is active again
  bool FDestroying = false;  // by this peer, which goes with its form
  TWin32Announcer FAnnouncer;
};

}  // namespace Quorvane
