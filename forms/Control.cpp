#include "forms/Control.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "forms/Backend.h"

namespace Quorvane {

namespace {

constexpr TChoice<TAnchorKind> AnchorKinds[] = {
    {"akLeft", TAnchorKind::Left},
    {"akTop", TAnchorKind::Top},
    {"akRight", TAnchorKind::Right},
    {"akBottom", TAnchorKind::Bottom},
};

// A control's anchors on one axis of the client area: to its near edge
// (left or top), to its far edge (right or bottom). A side anchored to
// neither keeps its place, as one anchored to the near edge does.
struct TAxisAnchors {
  bool Near;
  bool Far;

  // The control's span on the axis once the client area is that long:
  // stretched between both edges, moved with the far one alone, else kept.
  TSpan Follow(TSpan span, int client, int farDistance) const {
    if (Far && Near) span.Length = client - farDistance - span.Start;
    if (Far && !Near) span.Start = client - farDistance - span.Length;
    return span;
  }

  // The least length of the client area in which the span stands whole:
  // stretched, it shrinks to least.
  int LeastClient(TSpan span, int farDistance, int least) const {
    if (Far && Near) return span.Start + least + farDistance;
    if (Far) return span.Length + farDistance;
    return span.Start + span.Length;
  }
};

TAxisAnchors Across(TAnchors anchors) {
  return {anchors.Contains(TAnchorKind::Left), anchors.Contains(TAnchorKind::Right)};
}
TAxisAnchors Down(TAnchors anchors) {
  return {anchors.Contains(TAnchorKind::Top), anchors.Contains(TAnchorKind::Bottom)};
}

constexpr TChoice<TAlign> Aligns[] = {{"alNone", TAlign::None}, {"alBottom", TAlign::Bottom}};

constexpr TPropertyInfo Properties[] = {
    Published<&TControl::SetLeft>("Left"),
    Published<&TControl::SetTop>("Top"),
    Published<&TControl::SetWidth>("Width"),
    Published<&TControl::SetHeight>("Height"),
    Published<&TControl::SetAnchors, AnchorKinds>("Anchors"),
    Published<&TControl::SetAlign, Aligns>("Align"),
    Published<&TControl::SetTabOrder>("TabOrder"),
    Published<&TControl::SetAccessibleName>("AccessibleName"),
};

}  // namespace

QUORVANE_CLASS_INFO(TControl, TWidgetComponent, .Properties = Properties);

TControl::TControl(TComponent* owner)
    : TWidgetComponent(owner, ParentOf(owner).ControlFont()), FParent(ParentOf(owner)) {}

TControl::~TControl() = default;

const TControlParent& TControl::ParentOf(TComponent* owner) {
  const auto* parent = dynamic_cast<const TControlParent*>(owner);
  if (parent == nullptr) throw std::invalid_argument("a control is placed on a form, which owns it");
  return *parent;
}

void TControl::SetStoredBounds(const TRect& bounds, std::string_view setter) {
  RequireNoPeer(setter);
  FBounds = bounds;
}

void TControl::SetLeft(int64_t left) {
  SetStoredBounds({Pixels(left), FBounds.Top, FBounds.Width, FBounds.Height}, __func__);
}
void TControl::SetTop(int64_t top) {
  SetStoredBounds({FBounds.Left, Pixels(top), FBounds.Width, FBounds.Height}, __func__);
}
void TControl::SetWidth(int64_t width) {
  SetStoredBounds({FBounds.Left, FBounds.Top, Pixels(width), FBounds.Height}, __func__);
}
void TControl::SetHeight(int64_t height) {
  SetStoredBounds({FBounds.Left, FBounds.Top, FBounds.Width, Pixels(height)}, __func__);
}

void TControl::SetAnchors(TAnchors anchors) {
  RequireNoPeer(__func__);
  FAnchors = anchors;
}

void TControl::SetAlign(TAlign align) {
  RequireNoPeer(__func__);
  FAlign = align;
}

void TControl::SetTabOrder(int64_t order) {
  RequireNoPeer(__func__);
  if (order < 0 || order > std::numeric_limits<int>::max())
    throw TPropertyValueError("a tab order counts from 0 and stays below 2^31");
  FTabOrder = static_cast<int>(order);
}

void TControl::SetAccessibleName(std::string name) {
  RequireNoPeer(__func__);
  FAccessibleName = std::move(name);
}

void TControl::MakePeer(TFormPeer& window) {
  FPeer = NewPeer(window);
  PeerMade();
}

// Moving a native control costs the window system a round of messages.
void TControl::Place(const TRect& bounds) {
  if (bounds == FBounds) return;
  FBounds = bounds;
  if (FPeer) FPeer->SetBounds(bounds);
}

void TControl::Anchor(TSize client) {
  FRightDistance = client.Width - FBounds.Right();
  FBottomDistance = client.Height - FBounds.Bottom();
  ParentResized(client);
}

void TControl::ParentResized(TSize client) {
  TRect place = FBounds;
  if (DockedToTheBottom()) {
    place = {0, client.Height - place.Height, client.Width, place.Height};
  } else {
    const TSpan across = Across(FAnchors).Follow({place.Left, place.Width}, client.Width, FRightDistance);
    const TSpan down = Down(FAnchors).Follow({place.Top, place.Height}, client.Height, FBottomDistance);
    place = {across.Start, down.Start, across.Length, down.Length};
  }
  Place(place);
}

TSize TControl::LeastClientSize() const {
  if (DockedToTheBottom()) return {0, FBounds.Height};
  return {Across(FAnchors).LeastClient({FBounds.Left, FBounds.Width}, FRightDistance, 0),
          Down(FAnchors).LeastClient({FBounds.Top, FBounds.Height}, FBottomDistance, LeastStretchedHeight())};
}

}  // namespace Quorvane
