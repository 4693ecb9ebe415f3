#include "forms/Memo.h"
#include "forms/headless/HeadlessControlPeer.h"

namespace Quorvane {

namespace {

class THeadlessMemoPeer final : public THeadlessControlPeer<TMemoPeer> {
 public:
  explicit THeadlessMemoPeer(const TMemo& memo) : THeadlessControlPeer(memo, "") {}
  void AppendText(std::string_view text) override { Headless::Say(FName, "append " + Quoted(text)); }
  void Clear() override { Headless::Say(FName, "cleared"); }
};

}  // namespace

std::unique_ptr<TControlPeer> TMemo::NewPeer(TFormPeer&) { return std::make_unique<THeadlessMemoPeer>(*this); }

}  // namespace Quorvane
