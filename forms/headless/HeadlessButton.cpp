#include "forms/Button.h"
#include "forms/headless/HeadlessControlPeer.h"

namespace Quorvane {

namespace {

class THeadlessButtonPeer final : public THeadlessControlPeer<TButtonPeer> {
 public:
  explicit THeadlessButtonPeer(const TButton& button) : THeadlessControlPeer(button, button.Caption()) {}
  void SetCaption(std::string_view caption) override { Headless::Say(FName, "caption " + Quoted(caption)); }
};

}  // namespace

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer&) { return std::make_unique<THeadlessButtonPeer>(*this); }

}  // namespace Quorvane
