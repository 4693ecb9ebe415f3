#include "forms/Button.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

// A push button. The system draws the letter after "&" underlined, and the
// dialog manager (IsDialogMessage) clicks the button on Alt and that letter,
// or on the bare letter while a button has the focus. BS_NOTIFY tells the
// form when the button gains and loses the focus: the focused button is the
// default one, drawn so, and Enter clicks it, as in any dialog.
class TWin32ButtonPeer final : public TWin32ControlPeer<TButtonPeer> {
 public:
  TWin32ButtonPeer(TWin32ControlHost& form, TButton& button)
      : TWin32ControlPeer(form, button, "BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, button.Caption()), FButton(button) {}

  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

  void Command(WORD notice) override {
    switch (notice) {
      // With BS_NOTIFY the second click of a double click comes as its own notice.
      case BN_CLICKED:
      case BN_DOUBLECLICKED: FButton.Click(); break;
      case BN_SETFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE); break;
      case BN_KILLFOCUS: ::SendMessageA(FHandle, BM_SETSTYLE, BS_PUSHBUTTON | BS_NOTIFY, TRUE); break;
      default: break;
    }
  }

 private:
  TButton& FButton;
};

}  // namespace

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32ButtonPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane
