#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <windows.h>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/win32/Win32Dpi.h"
#include "forms/win32/Win32Font.h"
#include "forms/win32/Win32Form.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

namespace {

constexpr char FormClassName[] = "TForm";
// The program file's first icon, which Windows shows for the file as well.
constexpr WORD ProgramIconResource = 1;
// Not in every system's headers: the message a per-monitor aware window
// gets when it moves to a monitor of another DPI (from Windows 8.1 on).
constexpr UINT DpiChangedMessage = 0x02E0;
// The identifiers of a form's child windows: the dialog manager names the
// default button by its identifier, so no two controls of a form share one.
constexpr int FirstControlIdentifier = 100;

// The frame of every form: sizeable, with a caption; the border icons add
// the system menu and the boxes.
DWORD FrameStyle(const TForm::TBorderIcons& icons) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
  if (icons.SystemMenu) style |= WS_SYSMENU;
  if (icons.Minimize) style |= WS_MINIMIZEBOX;
  if (icons.Maximize) style |= WS_MAXIMIZEBOX;
  return style;
}

// The window class of every form, registered at the first call.
ATOM FormClass() {
  static const ATOM registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &TWin32FormPeer::Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // The program's icon, from its resources (Quorvane.rc): none, the system's.
    windowClass.hIcon = ::LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(ProgramIconResource));
    windowClass.lpszClassName = FormClassName;
    return ::RegisterClassExA(&windowClass);
  }();
  return registered;
}

}  // namespace

// The window is made hidden, at its place and size scaled to the system's
// DPI, then sized anew if its monitor has another.
TWin32FormPeer::TWin32FormPeer(const TForm& form, TFormEvents& events) : FForm(form), FEvents(events) {
  FormClass();
  FDpi = Win32Dpi::Of(nullptr);
  const DWORD style = FrameStyle(form.BorderIcons());
  const RECT outer = OuterRect(form.ClientSize(), style);
  if (::CreateWindowExA(0, FormClassName, form.Caption().c_str(), style, Win32Dpi::Scaled(form.Left(), FDpi),
                        Win32Dpi::Scaled(form.Top(), FDpi), outer.right - outer.left, outer.bottom - outer.top, nullptr,
                        nullptr, ::GetModuleHandleA(nullptr), this) == nullptr)
    ThrowMadeNone("the window of " + form.Name());
  const int dpi = Win32Dpi::Of(FHandle);
  if (dpi != FDpi) {
    FDpi = dpi;
    ResizeClientArea(form.ClientSize());
  }
}

TWin32FormPeer::~TWin32FormPeer() {
  if (!FDestroying) {
    FDestroying = true;
    ::DestroyWindow(FHandle);
  }
}

void TWin32FormPeer::SetCaption(std::string_view caption) { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

void TWin32FormPeer::Show() {
  ::ShowWindow(FHandle, SW_SHOWNORMAL);
  ::UpdateWindow(FHandle);
}

void TWin32FormPeer::Close() { ::SendMessageA(FHandle, WM_CLOSE, 0, 0); }

// The monitor the window stands on, or the nearest, less the task bar and
// the desktop's tool bars.
TRect TWin32FormPeer::WorkArea() const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoA(::MonitorFromWindow(FHandle, MONITOR_DEFAULTTONEAREST), &monitor)) return {};
  return Win32Dpi::UnscaledInward(monitor.rcWork, FDpi);
}

void TWin32FormPeer::SetPlace(int left, int top) {
  ::SetWindowPos(FHandle, nullptr, Win32Dpi::Scaled(left, FDpi), Win32Dpi::Scaled(top, FDpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32FormPeer::Repaint() {
  ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TWin32FormPeer::Announce(std::string_view text) { FAnnouncer.Announce(FHandle, text); }

// In the font at the window's DPI (Win32TextMeasure.h).
TSize TWin32FormPeer::TextSize(std::string_view text, const TFont& font) const {
  return FTextMeasure.TextSize(text, const_cast<TWin32FormPeer&>(*this).FontFor(font), FDpi);
}

// At the window's DPI, within its borders and the edge of its part (Win32TextMeasure.h).
int TWin32FormPeer::StatusBarHeight() const { return FTextMeasure.StatusBarHeight(FHandle, FDpi); }

// In the memo's font at the window's DPI (Win32TextMeasure.h).
int TWin32FormPeer::MemoHeight(int lines, const TFont& font, bool horizontalScrollBar) const {
  return FTextMeasure.MemoHeight(FHandle, lines, const_cast<TWin32FormPeer&>(*this).FontFor(font),
                                 horizontalScrollBar, FDpi);
}

void TWin32FormPeer::SetTabOrder(std::span<TControlPeer* const> order) {
  std::vector<HWND> controls;
  for (TControlPeer* control : order) controls.push_back(dynamic_cast<TWin32ChildPeer&>(*control).Handle());
  FTabOrder.Set(std::move(controls));
  FFocus = FTabOrder.First();
  if (FFocus != nullptr && ::GetActiveWindow() == FHandle) ::SetFocus(FFocus);
}

HFONT TWin32FormPeer::FontFor(const TFont& font) {
  const auto made =
      std::find_if(FFonts.begin(), FFonts.end(), [&font](const auto& entry) { return entry.first == font; });
  if (made != FFonts.end()) return made->second.Handle();
  FFonts.emplace_back(font, TWin32Font(font, FDpi));
  return FFonts.back().second.Handle();
}

HWND TWin32FormPeer::NewChild(const TControl& control, const char* className, DWORD style, DWORD exStyle,
                              const std::string& text) {
  const TRect& place = control.BoundsRect();
  if (control.TabOrder() >= 0) style |= WS_TABSTOP;
  const HWND child = ::CreateWindowExA(
      exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, Win32Dpi::Scaled(place.Left, FDpi),
      Win32Dpi::Scaled(place.Top, FDpi), Win32Dpi::Scaled(place.Width, FDpi), Win32Dpi::Scaled(place.Height, FDpi),
      FHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlIdentifier + FChildren++)),
      ::GetModuleHandleA(nullptr), nullptr);
  if (child == nullptr) ThrowMadeNone("the " + std::string(className) + " control " + control.Name());
  return child;
}

LRESULT CALLBACK TWin32FormPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* peer = static_cast<TWin32FormPeer*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    peer->FHandle = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
  }
  auto* peer = reinterpret_cast<TWin32FormPeer*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  return peer != nullptr ? peer->HandleMessage(message, wParam, lParam)
                         : ::DefWindowProcA(window, message, wParam, lParam);
}

// Asked of every message the loop takes: the class's atom, not its name.
TWin32FormPeer* TWin32FormPeer::Of(HWND window) {
  if (static_cast<ATOM>(::GetClassLongPtrA(window, GCW_ATOM)) != FormClass()) return nullptr;
  return reinterpret_cast<TWin32FormPeer*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT TWin32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: ControlCommand(wParam, lParam); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (const HBRUSH brush = ControlBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_ERASEBKGND: EraseBackground(reinterpret_cast<HDC>(wParam)); return 1;
    // The window draws no text itself; it answers WM_GETFONT with its font, as a dialog does.
    case WM_GETFONT: return reinterpret_cast<LRESULT>(FontFor(FForm.Font()));
    case DM_GETDEFID: return DefaultButton();
    case WM_SIZE: Resized(wParam); return 0;
    case WM_WINDOWPOSCHANGING: KeepWidthLimits(*reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_GETMINMAXINFO: TrackWithinLimits(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_ACTIVATE: Activated(wParam); return 0;
    case WM_SETFOCUS:
      if (FFocus != nullptr) ::SetFocus(FFocus);
      return 0;
    case WM_SYSCOLORCHANGE: SystemColoursChanged(wParam, lParam); return 0;
    case WM_TIMER:
      if (wParam != TWin32Announcer::RegionTimer) break;
      FAnnouncer.MakeNextRegion(FHandle);
      return 0;
    case DpiChangedMessage: DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    // Closed, a form is hidden; it goes with its owner.
    case WM_CLOSE:
      ::ShowWindow(FHandle, SW_HIDE);
      FEvents.Closed();
      return 0;
    case WM_DESTROY: Destroyed(); break;
    case WM_NCDESTROY: ::SetWindowLongPtrA(FHandle, GWLP_USERDATA, 0); break;
    default: break;
  }
  return ::DefWindowProcA(FHandle, message, wParam, lParam);
}

void TWin32FormPeer::ControlCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam == 0) return;  // a menu's or an accelerator's: the form has neither
  if (TWin32ChildPeer* control = TWin32ChildPeer::Of(reinterpret_cast<HWND>(lParam))) control->Command(HIWORD(wParam));
}

HBRUSH TWin32FormPeer::ControlBackground(HDC context, HWND control) {
  TWin32ChildPeer* peer = TWin32ChildPeer::Of(control);
  return peer != nullptr ? peer->BackgroundBrush(context, FForm.Color()) : nullptr;
}

void TWin32FormPeer::EraseBackground(HDC context) {
  RECT client{};
  ::GetClientRect(FHandle, &client);
  ::FillRect(context, &client, ::GetSysColorBrush(SystemColourIndex(FForm.Color())));
}

// What the dialog manager asks to keep the default button the focused one.
LRESULT TWin32FormPeer::DefaultButton() const {
  const HWND focus = ::GetFocus();
  if (focus == nullptr || !::IsChild(FHandle, focus)) return 0;
  if ((::SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) return 0;
  return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
}

void TWin32FormPeer::Resized(WPARAM kind) {
  if (kind == SIZE_MINIMIZED) return;
  RECT client{};
  ::GetClientRect(FHandle, &client);
  FEvents.ClientResized({Win32Dpi::Unscaled(client.right, FDpi), Win32Dpi::Unscaled(client.bottom, FDpi)});
}

// Whoever asks for another width, a window manager that ignores the
// limits included, gets one within them.
void TWin32FormPeer::KeepWidthLimits(WINDOWPOS& place) const {
  if ((place.flags & SWP_NOSIZE) != 0 || ::IsIconic(FHandle)) return;
  if (FForm.MinClientWidth() > 0) place.cx = std::max(place.cx, OuterWidth(FForm.MinClientWidth()));
  if (FForm.MaxClientWidth() > 0) place.cx = std::min(place.cx, OuterWidth(FForm.MaxClientWidth()));
}

// The system keeps a window no taller than the screen and its frame; one
// the form made taller on a small screen, its log keeping its lines, keeps
// its height.
void TWin32FormPeer::TrackWithinLimits(MINMAXINFO& limits) const {
  if (FForm.MinClientWidth() > 0) limits.ptMinTrackSize.x = OuterWidth(FForm.MinClientWidth());
  if (FForm.MaxClientWidth() > 0) {
    limits.ptMaxTrackSize.x = OuterWidth(FForm.MaxClientWidth());
    limits.ptMaxSize.x = limits.ptMaxTrackSize.x;
  }
  const RECT outer = OuterRect(FForm.ClientSize(), static_cast<DWORD>(::GetWindowLongA(FHandle, GWL_STYLE)));
  limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, outer.bottom - outer.top);
}

// The focus goes back to the control that had it when the window was last
// active, or to the first in the tab order; not while the window is minimised.
void TWin32FormPeer::Activated(WPARAM state) {
  if (LOWORD(state) == WA_INACTIVE) {
    const HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(FHandle, focus)) FFocus = focus;
  } else if (FFocus != nullptr && !HIWORD(state)) {
    ::SetFocus(FFocus);
  }
}

// The common controls repaint in the new colours only when told.
void TWin32FormPeer::SystemColoursChanged(WPARAM wParam, LPARAM lParam) {
  for (HWND child = ::GetWindow(FHandle, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    ::SendMessageA(child, WM_SYSCOLORCHANGE, wParam, lParam);
  ::InvalidateRect(FHandle, nullptr, TRUE);
}

void TWin32FormPeer::DpiChanged(int dpi, const RECT& suggested) {
  FDpi = dpi;
  ::SetWindowPos(FHandle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The controls take fonts at the new DPI; the old ones go once none shows them.
  const std::vector<std::pair<TFont, TWin32Font>> old = std::exchange(FFonts, {});
  for (HWND child = ::GetWindow(FHandle, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (TWin32ChildPeer* control = TWin32ChildPeer::Of(child)) control->Rescale();
  }
  FEvents.TextSizesChanged();
}

// The form's close ends the program when it is the main one, as the close
// box does; the window is gone, so the peer destroys none.
void TWin32FormPeer::Destroyed() {
  if (FDestroying) return;
  FDestroying = true;
  FEvents.Closed();
}

RECT TWin32FormPeer::OuterRect(TSize client, DWORD style) const {
  RECT outer{0, 0, Win32Dpi::Scaled(client.Width, FDpi), Win32Dpi::Scaled(client.Height, FDpi)};
  Win32Dpi::AdjustRect(outer, style, 0, FDpi);
  return outer;
}

int TWin32FormPeer::OuterWidth(int clientWidth) const {
  const RECT outer = OuterRect({clientWidth, 0}, static_cast<DWORD>(::GetWindowLongA(FHandle, GWL_STYLE)));
  return outer.right - outer.left;
}

void TWin32FormPeer::ResizeClientArea(TSize client) {
  const RECT outer = OuterRect(client, static_cast<DWORD>(::GetWindowLongA(FHandle, GWL_STYLE)));
  ::SetWindowPos(FHandle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Win32Handle(const TForm& form) { return dynamic_cast<const TWin32FormPeer&>(form.Peer()).Handle(); }

bool TakeFormKeys(MSG& message) {
  const HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  const TWin32FormPeer* form = root != nullptr ? TWin32FormPeer::Of(root) : nullptr;
  return form != nullptr && TakeDialogKeys(message, root, form->FTabOrder);
}

}  // namespace Quorvane
