#include "forms/StatusBar.h"
#include "forms/headless/HeadlessControlPeer.h"

namespace Quorvane {

namespace {

class THeadlessStatusBarPeer final : public THeadlessControlPeer<TStatusBarPeer> {
 public:
  explicit THeadlessStatusBarPeer(const TStatusBar& bar) : THeadlessControlPeer(bar, bar.SimpleText()) {}
  void SetSimpleText(std::string_view text) override { Headless::Say(FName, "simple text " + Quoted(text)); }
};

}  // namespace

std::unique_ptr<TControlPeer> TStatusBar::NewPeer(TFormPeer&) {
  return std::make_unique<THeadlessStatusBarPeer>(*this);
}

}  // namespace Quorvane
