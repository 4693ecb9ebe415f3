#include "forms/Memo.h"

#include <array>

#include "forms/Backend.h"
#include "forms/Form.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> ScrollBarChoices = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

constexpr TPropertyInfo Properties[] = {
    Published<&TMemo::SetReadOnly>("ReadOnly"),
    Published<&TMemo::SetScrollBars>("ScrollBars", ScrollBarChoices),
    Published<&TMemo::SetWordWrap>("WordWrap"),
};

}  // namespace

void TMemoLines::Add(std::string_view line) {
  if (FUpdateCount > 0) {
    FPending.emplace_back(line);
  } else {
    FPeer.AddLine(line, FCount);
  }
  ++FCount;
}

void TMemoLines::Clear() {
  FPending.clear();
  FPeer.Clear();
  FCount = 0;
}

std::string TMemoLines::operator[](int index) const {
  const int shown = FCount - static_cast<int>(FPending.size());
  if (index >= shown) return FPending[static_cast<std::size_t>(index - shown)];
  return FPeer.Line(index);
}

void TMemoLines::BeginUpdate() {
  if (FUpdateCount++ == 0) FPeer.BeginUpdate();
}

void TMemoLines::EndUpdate() {
  if (FUpdateCount == 0 || --FUpdateCount > 0) return;
  int shown = FCount - static_cast<int>(FPending.size());
  for (const std::string& line : FPending) FPeer.AddLine(line, shown++);
  FPending.clear();
  FPeer.EndUpdate();
}

const TClassInfo TMemo::ClassInfo{"TMemo", &TControl::ClassInfo, &CreateComponent<TMemo>, Properties};

TMemo::TMemo(TComponent* owner) : TControl(owner, FormOf(owner).Peer().NewMemo()), FLines(MemoPeer()) {}

TMemoPeer& TMemo::MemoPeer() { return static_cast<TMemoPeer&>(Peer()); }

void TMemo::SetReadOnly(bool readOnly) { MemoPeer().SetReadOnly(readOnly); }

void TMemo::SetScrollBars(TIdentifier scrollBars) {
  MemoPeer().SetScrollBars(scrollBars.Name == "ssHorizontal" || scrollBars.Name == "ssBoth",
                           scrollBars.Name == "ssVertical" || scrollBars.Name == "ssBoth");
}

void TMemo::SetWordWrap(bool wordWrap) { MemoPeer().SetWordWrap(wordWrap); }

}  // namespace Quorvane
