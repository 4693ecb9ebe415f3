#include <windows.h>

#include <windowsx.h>

#include "forms/Button.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

// A push button. The system draws the letter after "&" underlined, and the
// dialog manager (IsDialogMessage) clicks the button on Alt and that letter,
// or on the bare letter while a button has the focus. BS_NOTIFY tells the
// form when the button gains and loses the focus: the focused button is the
// default one, drawn so, and Enter clicks it, as in any dialog. The second
// press of a double click is a press like the first, so every click by the
// mouse runs the command as the mouse button is let go over the button. A
// click runs the command before the button is drawn as let go.
class TWin32ButtonPeer final : public TWin32ControlPeer<TButtonPeer> {
 public:
  TWin32ButtonPeer(TWin32ControlHost& form, TButton& button)
      : TWin32ControlPeer(form, button, "BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, button.Caption()), FButton(button) {}

  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

  void Command(WORD notice) override {
    switch (notice) {
      case BN_CLICKED:
        if (!FClickedFirst) FButton.Click();
        break;
      case BN_SETFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE); break;
      case BN_KILLFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_PUSHBUTTON | BS_NOTIFY, TRUE); break;
      default: break;
    }
  }

 private:
  // Ahead of the button's own handling: with BS_NOTIFY it would tell of a
  // double click's second press as it goes down (BN_DOUBLECLICKED), and not
  // click when it is let go. An access key's click (BM_CLICK) runs the
  // command alone: the button's own would press it as the mouse does, which
  // takes the focus. Where it is about to click (the mouse or Space let go
  // while it is pushed, the pointer over it) the command runs first, and
  // its BN_CLICKED then runs nothing: it would come after the button has
  // drawn itself, a millisecond later.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    if (message == BM_CLICK) {
      if (!FClickedFirst) FButton.Click();
      return 0;
    }
    if (FClickedFirst || !ClicksAt(message, wParam, lParam)) return ClassMessage(message, wParam, lParam);
    FClickedFirst = true;
    FButton.Click();
    const LRESULT result = ClassMessage(message, wParam, lParam);
    FClickedFirst = false;
    return result;
  }

  // Whether the button clicks as it handles that message.
  bool ClicksAt(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (message != WM_LBUTTONUP && !(message == WM_KEYUP && wParam == VK_SPACE)) return false;
    if ((::SendMessageA(FHandle, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0) return false;
    RECT client{};
    ::GetClientRect(FHandle, &client);
    const POINT place{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return message == WM_KEYUP || ::PtInRect(&client, place) != FALSE;
  }

  TButton& FButton;
  bool FClickedFirst = false;  // the command of the press being handled has run
};

}  // namespace

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32ButtonPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane
