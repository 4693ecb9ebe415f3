#include "forms/Label.h"
#include "forms/headless/HeadlessControlPeer.h"

namespace Quorvane {

namespace {

class THeadlessLabelPeer final : public THeadlessControlPeer<TLabelPeer> {
 public:
  THeadlessLabelPeer(const TFormPeer& window, const TLabel& label)
      : THeadlessControlPeer(label, label.Caption()), FWindow(window), FLabel(label) {}
  void SetCaption(std::string_view caption) override { Headless::Say(FName, "caption " + Quoted(caption)); }
  TSize CaptionSize(std::string_view caption) override { return FWindow.TextSize(caption, FLabel.Font()); }

 private:
  const TFormPeer& FWindow;
  const TLabel& FLabel;
};

}  // namespace

std::unique_ptr<TControlPeer> TLabel::NewPeer(TFormPeer& window) {
  return std::make_unique<THeadlessLabelPeer>(window, *this);
}

}  // namespace Quorvane
