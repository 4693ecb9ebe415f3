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
    // A side anchored to neither edge keeps its place, as one anchored to the near edge does.
    const bool left = FAnchors.Contains(TAnchorKind::Left);
    const bool top = FAnchors.Contains(TAnchorKind::Top);
    const bool right = FAnchors.Contains(TAnchorKind::Right);
    const bool bottom = FAnchors.Contains(TAnchorKind::Bottom);
    if (right && left) place.Width = client.Width - FRightDistance - place.Left;
    if (right && !left) place.Left = client.Width - FRightDistance - place.Width;
    if (bottom && top) place.Height = client.Height - FBottomDistance - place.Top;
    if (bottom && !top) place.Top = client.Height - FBottomDistance - place.Height;
  }
  Place(place);
}

TSize TControl::LeastClientSize() const {
  if (FAlign == TAlign::Bottom) return {0, FBounds.Height};
  const bool left = FAnchors.Contains(TAnchorKind::Left);
  const bool top = FAnchors.Contains(TAnchorKind::Top);
  const bool right = FAnchors.Contains(TAnchorKind::Right);
  const bool bottom = FAnchors.Contains(TAnchorKind::Bottom);
  const int width = left && right ? FBounds.Left + FRightDistance
                    : right       ? FBounds.Width + FRightDistance
                                  : FBounds.Right();
  const int height = top && bottom ? FBounds.Top + FBottomDistance
                     : bottom      ? FBounds.Height + FBottomDistance
                                   : FBounds.Bottom();
  return {width, height};
}

}  // namespace Quorvane
