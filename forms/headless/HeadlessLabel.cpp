#include "forms/Label.h"
#include "forms/headless/HeadlessControlPeer.h"

namespace Quorvane {

namespace {

class THeadlessLabelPeer final : public THeadlessControlPeer<TLabelPeer> {
 public:
  explicit THeadlessLabelPeer(const TLabel& label) : THeadlessControlPeer(label, label.Caption()) {}
  void SetCaption(std::string_view caption) override { Headless::Say(FName, "caption " + Quoted(caption)); }
};

}  // namespace

std::unique_ptr<TControlPeer> TLabel::NewPeer(TFormPeer&) { return std::make_unique<THeadlessLabelPeer>(*this); }

}  // namespace Quorvane
