#include "forms/Label.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

// A static control: the text as written on one line from the top left, with
// no "&" taken for an access key. The system's accessible objects know no
// heading: a heading stays a static text.
class TWin32LabelPeer final : public TWin32ControlPeer<TLabelPeer> {
 public:
  TWin32LabelPeer(TWin32ControlHost& form, const TLabel& label)
      : TWin32ControlPeer(form, label, "STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, label.Caption()) {}

  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }
};

}  // namespace

std::unique_ptr<TControlPeer> TLabel::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32LabelPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane
