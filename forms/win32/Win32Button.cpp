#include <windows.h>

#include <commctrl.h>

#include "forms/Button.h"
#include "forms/win32/Win32ControlPeer.h"
#include "forms/win32/Win32Controls.h"

namespace Quorvane {

namespace {

// A push button. The system draws the letter after "&" underlined, and the
// dialog manager (IsDialogMessage) clicks the button on Alt and that letter,
// or on the bare letter while a button has the focus. BS_NOTIFY tells the
// form when the button gains and loses the focus: the focused button is the
// default one, drawn so, and Enter clicks it, as in any dialog. The second
// press of a double click is a press like the first, so every click by the
// mouse runs the command as the mouse button is let go over the button.
class TWin32ButtonPeer final : public TWin32ControlPeer<TButtonPeer> {
 public:
  TWin32ButtonPeer(TWin32ControlHost& form, TButton& button)
      : TWin32ControlPeer(form, button, "BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, button.Caption()), FButton(button) {
    ::SetWindowSubclass(FHandle, &PressOnDoubleClick, 0, 0);
  }

  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

  void Command(WORD notice) override {
    switch (notice) {
      case BN_CLICKED: FButton.Click(); break;
      case BN_SETFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE); break;
      case BN_KILLFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_PUSHBUTTON | BS_NOTIFY, TRUE); break;
      default: break;
    }
  }

 private:
  // With BS_NOTIFY the button would tell of a double click's second press
  // as it goes down (BN_DOUBLECLICKED), and not click when it is let go.
  static LRESULT CALLBACK PressOnDoubleClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                             DWORD_PTR) {
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(window, &PressOnDoubleClick, id);
    return ::DefSubclassProc(window, message, wParam, lParam);
  }

  TButton& FButton;
};

}  // namespace

std::unique_ptr<TButtonPeer> NewWin32Button(TWin32ControlHost& form, TButton& button) {
  return std::make_unique<TWin32ButtonPeer>(form, button);
}

}  // namespace Quorvane
