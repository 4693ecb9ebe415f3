#include "forms/Label.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

// A static control: the text as written on one line from the top left, with
// no "&" taken for an access key. The system's accessible objects know no
// heading: a heading stays a static text.
class TWin32LabelPeer final : public TWin32ControlPeer<TLabelPeer> {
 public:
  TWin32LabelPeer(TFormPeer& window, const TLabel& label)
      : TWin32ControlPeer(Win32Host(window), label, "STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, label.Caption()),
        FWindow(window),
        FLabel(label) {}

  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }
  // The control draws its text as the window measures it.
  TSize CaptionSize(std::string_view caption) override { return FWindow.TextSize(caption, FLabel.Font()); }

 private:
  const TFormPeer& FWindow;
  const TLabel& FLabel;
};

}  // namespace

std::unique_ptr<TControlPeer> TLabel::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32LabelPeer>(window, *this);
}

}  // namespace Quorvane
