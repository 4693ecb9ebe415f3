#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "forms/Backend.h"
#include "forms/Form.h"
#include "forms/win32/Win32Controls.h"
#include "forms/win32/Win32Dpi.h"
#include "forms/win32/Win32Font.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

namespace {

constexpr char FormClassName[] = "TForm";
// The program file's first icon, which Windows shows for the file as well.
constexpr WORD ProgramIconResource = 1;
// Not in every system's headers: the message a per-monitor aware window
// gets when it moves to a monitor of another DPI (from Windows 8.1 on).
constexpr UINT DpiChangedMessage = 0x02E0;

// The frame of every form: sizeable, with a caption; the border icons add
// the system menu and the boxes.
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;

class TWin32FormPeer;
// Closing it ends the message loop.
TWin32FormPeer* MainForm = nullptr;

// A form's top-level window, of the one window class of forms, whose window
// procedure handles the messages of the window and of its controls.
class TWin32FormPeer final : public TFormPeer {
 public:
  explicit TWin32FormPeer(TFormEvents& events) : FEvents(events) {
    RegisterFormClass();
    FHandle = ::CreateWindowExA(0, FormClassName, "", FrameStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                ::GetModuleHandleA(nullptr), this);
    FDpi = Win32Dpi::Of(FHandle);
  }

  ~TWin32FormPeer() override {
    if (MainForm == this) MainForm = nullptr;
    ::DestroyWindow(FHandle);
  }

  HWND Handle() const { return FHandle; }

  void SetName(std::string_view) override {}  // a window of its own class needs no other name
  std::string Caption() const override { return WindowText(FHandle); }
  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

  void SetPosition(int left, int top) override {
    ::SetWindowPos(FHandle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  TSize ClientSize() const override {
    RECT client{};
    ::GetClientRect(FHandle, &client);
    return {Win32Dpi::Unscaled(client.right, FDpi), Win32Dpi::Unscaled(client.bottom, FDpi)};
  }

  // The outer size follows from the frame the system draws around it.
  void SetClientSize(TSize client) override {
    FClient = client;
    const RECT outer = OuterRect(client);
    ::SetWindowPos(FHandle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void SetMinClientWidth(int width) override { FMinClientWidth = width; }
  void SetMaxClientWidth(int width) override { FMaxClientWidth = width; }

  // The frame's size may change with its icons: the client area keeps its size.
  void SetBorderIcons(bool systemMenu, bool minimize, bool maximize) override {
    DWORD style = FrameStyle;
    if (systemMenu) style |= WS_SYSMENU;
    if (minimize) style |= WS_MINIMIZEBOX;
    if (maximize) style |= WS_MAXIMIZEBOX;
    ::SetWindowLongA(FHandle, GWL_STYLE, static_cast<LONG>(style));
    ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetClientSize(FClient);
  }

  void SetColour(TSystemColour colour) override {
    FColour = colour;
    ::InvalidateRect(FHandle, nullptr, TRUE);
  }

  // The window draws no text itself; it answers WM_GETFONT with it, as a dialog does.
  void SetFont(const TFont& font) override {
    FFont = font;
    FNativeFont = TWin32Font(font, FDpi);
  }

  // The dialog manager walks the children that have WS_TABSTOP in their
  // order among the window's children: the ones in the tab order come
  // first, in it, and are the only ones with the style. A window that has
  // its style and place already is left alone, since each change costs the
  // system a round of messages.
  void SetTabOrder(std::span<TControlPeer* const> order) override {
    std::vector<HWND> tabbed;
    for (TControlPeer* control : order) tabbed.push_back(dynamic_cast<TWin32ChildPeer&>(*control).Handle());
    for (HWND child = ::GetWindow(FHandle, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
      const LONG style = ::GetWindowLongA(child, GWL_STYLE);
      const bool stop = std::find(tabbed.begin(), tabbed.end(), child) != tabbed.end();
      const LONG wanted = stop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
      if (wanted != style) ::SetWindowLongA(child, GWL_STYLE, wanted);
    }
    HWND previous = nullptr;
    for (HWND child : tabbed) {
      const HWND before = ::GetWindow(child, GW_HWNDPREV);
      if (before != previous)
        ::SetWindowPos(child, previous != nullptr ? previous : HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      previous = child;
    }
    FFocus = tabbed.empty() ? nullptr : tabbed.front();
    if (FFocus != nullptr && ::GetActiveWindow() == FHandle) ::SetFocus(FFocus);
  }

  // The children's order is the one the system's accessible objects list
  // them in, but it is also the dialog manager's: its tab stops come first
  // (SetTabOrder), since with other windows before them the dialog
  // manager loses track of the default button on Shift+Tab.
  void SetReadingOrder(std::span<TControlPeer* const>) override {}

  void Show() override {
    ::ShowWindow(FHandle, SW_SHOWNORMAL);
    ::UpdateWindow(FHandle);
  }

  void Close() override { ::SendMessageA(FHandle, WM_CLOSE, 0, 0); }

  void Repaint() override {
    ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  std::unique_ptr<TLabelPeer> NewLabel() override { return NewWin32Label(FHandle); }
  std::unique_ptr<TButtonPeer> NewButton(TButton& button) override { return NewWin32Button(FHandle, button); }
  std::unique_ptr<TMemoPeer> NewMemo() override { return NewWin32Memo(FHandle); }
  std::unique_ptr<TStatusBarPeer> NewStatusBar() override { return NewWin32StatusBar(FHandle); }

 private:
  static void RegisterFormClass() {
    static const ATOM registered = [] {
      WNDCLASSEXA windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.style = CS_HREDRAW | CS_VREDRAW;
      windowClass.lpfnWndProc = &Procedure;
      windowClass.hInstance = ::GetModuleHandleA(nullptr);
      windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
      // The program's icon, from its resources (Quorvane.rc): none, the system's.
      windowClass.hIcon = ::LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(ProgramIconResource));
      windowClass.lpszClassName = FormClassName;
      return ::RegisterClassExA(&windowClass);
    }();
    static_cast<void>(registered);
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* peer = static_cast<TWin32FormPeer*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
      peer->FHandle = window;
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<TWin32FormPeer*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    return peer != nullptr ? peer->HandleMessage(message, wParam, lParam)
                           : ::DefWindowProcA(window, message, wParam, lParam);
  }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_COMMAND:
        if (lParam != 0) {
          if (TWin32ChildPeer* control = TWin32ChildPeer::Of(reinterpret_cast<HWND>(lParam)))
            control->Command(HIWORD(wParam));
        }
        return 0;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORBTN:
        if (TWin32ChildPeer* control = TWin32ChildPeer::Of(reinterpret_cast<HWND>(lParam)))
          return reinterpret_cast<LRESULT>(control->Colours(reinterpret_cast<HDC>(wParam), FColour));
        break;
      case WM_ERASEBKGND: {
        RECT client{};
        ::GetClientRect(FHandle, &client);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, ::GetSysColorBrush(SystemColourIndex(FColour)));
        return 1;
      }
      case WM_GETFONT: return reinterpret_cast<LRESULT>(FNativeFont.Handle());
      // The default button, which Enter clicks, is the push button with the
      // focus, if one has it: what the dialog manager asks to keep it so.
      case DM_GETDEFID: {
        const HWND focus = ::GetFocus();
        if (focus == nullptr || !::IsChild(FHandle, focus)) return 0;
        if ((::SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) return 0;
        return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
      }
      case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) FEvents.ClientResized(ClientSize());
        return 0;
      // Whoever asks for another width, a window manager that ignores the
      // limits included, gets one within them.
      case WM_WINDOWPOSCHANGING: {
        auto& place = *reinterpret_cast<WINDOWPOS*>(lParam);
        if ((place.flags & SWP_NOSIZE) == 0 && !::IsIconic(FHandle)) {
          if (FMinClientWidth > 0) place.cx = std::max(place.cx, OuterWidth(FMinClientWidth));
          if (FMaxClientWidth > 0) place.cx = std::min(place.cx, OuterWidth(FMaxClientWidth));
        }
        break;
      }
      case WM_GETMINMAXINFO: {
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        if (FMinClientWidth > 0) limits.ptMinTrackSize.x = OuterWidth(FMinClientWidth);
        if (FMaxClientWidth > 0) {
          limits.ptMaxTrackSize.x = OuterWidth(FMaxClientWidth);
          limits.ptMaxSize.x = limits.ptMaxTrackSize.x;
        }
        return 0;
      }
      // The focus goes back to the control that had it when the window was
      // last active, or to the first in the tab order.
      case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
          const HWND focus = ::GetFocus();
          if (focus != nullptr && ::IsChild(FHandle, focus)) FFocus = focus;
        } else if (FFocus != nullptr && !HIWORD(wParam)) {
          ::SetFocus(FFocus);
        }
        return 0;
      case WM_SETFOCUS:
        if (FFocus != nullptr) ::SetFocus(FFocus);
        return 0;
      case DpiChangedMessage: {
        FDpi = HIWORD(wParam);
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(FHandle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (FFont) SetFont(*FFont);
        for (HWND child = ::GetWindow(FHandle, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
          if (TWin32ChildPeer* control = TWin32ChildPeer::Of(child)) control->Rescale();
        }
        return 0;
      }
      // Closed, a form is hidden; it goes with its owner.
      case WM_CLOSE:
        ::ShowWindow(FHandle, SW_HIDE);
        if (MainForm == this) ::PostQuitMessage(0);
        return 0;
      case WM_NCDESTROY: ::SetWindowLongPtrA(FHandle, GWLP_USERDATA, 0); break;
      default: break;
    }
    return ::DefWindowProcA(FHandle, message, wParam, lParam);
  }

  RECT OuterRect(TSize client) const {
    RECT outer{0, 0, Win32Dpi::Scaled(client.Width, FDpi), Win32Dpi::Scaled(client.Height, FDpi)};
    Win32Dpi::AdjustRect(outer, static_cast<DWORD>(::GetWindowLongA(FHandle, GWL_STYLE)), 0, FDpi);
    return outer;
  }

  int OuterWidth(int clientWidth) const {
    const RECT outer = OuterRect({clientWidth, 0});
    return outer.right - outer.left;
  }

  TFormEvents& FEvents;
  HWND FHandle = nullptr;
  int FDpi = Win32Dpi::Layout;
  TSize FClient;
  int FMinClientWidth = 0;
  int FMaxClientWidth = 0;
  TSystemColour FColour = TSystemColour::BtnFace;
  std::optional<TFont> FFont;
  TWin32Font FNativeFont;
  HWND FFocus = nullptr;  // the control to give the focus when the window is active again
};

}  // namespace

std::unique_ptr<TFormPeer> NewFormPeer(TFormEvents& events) { return std::make_unique<TWin32FormPeer>(events); }

void MakeMainForm(TFormPeer& form) { MainForm = &dynamic_cast<TWin32FormPeer&>(form); }

HWND Win32Handle(const TForm& form) { return dynamic_cast<const TWin32FormPeer&>(form.Peer()).Handle(); }

}  // namespace Quorvane
