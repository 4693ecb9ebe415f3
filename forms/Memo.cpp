#include "forms/Memo.h"

#include "forms/Form.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

namespace {

constexpr TChoice<TScrollStyle> ScrollStyles[] = {
    {"ssNone", TScrollStyle::None},
    {"ssHorizontal", TScrollStyle::Horizontal},
    {"ssVertical", TScrollStyle::Vertical},
    {"ssBoth", TScrollStyle::Both},
};

constexpr TPropertyInfo Properties[] = {
    Published<&TMemo::SetReadOnly>("ReadOnly"),
    Published<&TMemo::SetScrollBars, ScrollStyles>("ScrollBars"),
    Published<&TMemo::SetWordWrap>("WordWrap"),
};

}  // namespace

void TMemoLines::Add(std::string_view line) {
  FLines.emplace_back(line);
  ShowNew();
}

void TMemoLines::Clear() {
  FLines.clear();
  FShown = 0;
  if (TMemoPeer* peer = FMemo.MemoPeer()) peer->Clear();
}

void TMemoLines::ShowNew() {
  TMemoPeer* peer = FMemo.MemoPeer();
  if (peer != nullptr && FUpdates == 0) ShowNewOn(*peer);
}

// A line break before every line but the very first.
void TMemoLines::ShowNewOn(TMemoPeer& peer) {
  if (FShown == FLines.size()) return;
  std::string text;
  for (std::size_t line = FShown; line < FLines.size(); ++line) {
    if (line > 0) text += '\n';
    text += FLines[line];
  }
  FShown = FLines.size();
  peer.AppendText(text);
}

QUORVANE_REGISTERED_CLASS(TMemo, TControl, .Properties = Properties);

TMemo::TMemo(TComponent* owner) : TControl(owner), FLines(*this) {}

TMemoPeer* TMemo::MemoPeer() const { return static_cast<TMemoPeer*>(Peer()); }

void TMemo::SetReadOnly(bool readOnly) {
  RequireNoPeer(__func__);
  FReadOnly = readOnly;
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  RequireNoPeer(__func__);
  FScrollBars = scrollBars;
}

void TMemo::SetWordWrap(bool wordWrap) {
  RequireNoPeer(__func__);
  FWordWrap = wordWrap;
}

void TMemo::PeerMade() { FLines.ShowNewOn(*MemoPeer()); }

int TMemo::LeastStretchedHeight() const { return Window().MemoHeight(LeastLines, Font(), HorizontalScrollBar()); }

}  // namespace Quorvane
