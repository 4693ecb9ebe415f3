#include "forms/Control.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "forms/Backend.h"
#include "forms/Form.h"
#include "forms/LayoutError.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> AnchorNames = {"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::array<std::string_view, 2> AlignNames = {"alNone", "alBottom"};

constexpr TPropertyInfo Properties[] = {
    Published<&TControl::SetLeft>("Left"),
    Published<&TControl::SetTop>("Top"),
    Published<&TControl::SetWidth>("Width"),
    Published<&TControl::SetHeight>("Height"),
    Published<&TControl::SetAnchors>("Anchors", AnchorNames),
    Published<&TControl::SetAlign>("Align", AlignNames),
    Published<&TControl::SetTabOrder>("TabOrder"),
    Published<&TControl::SetAccessibleName>("AccessibleName"),
};

}  // namespace

const TClassInfo TControl::ClassInfo{"TControl", &TWidgetComponent::ClassInfo, nullptr, Properties};

TControl::TControl(TComponent* owner) : TWidgetComponent(owner, FormOf(owner).Font()), FForm(FormOf(owner)) {}

// The native control goes with the peer.
TControl::~TControl() = default;

TForm& TControl::FormOf(TComponent* owner) {
  if (owner == nullptr || !owner->ClassType().InheritsFrom(TForm::ClassInfo))
    throw std::invalid_argument("a control is placed on a form, which owns it");
  return static_cast<TForm&>(*owner);
}

void TControl::SetStoredBounds(const TRect& bounds, const char* property) {
  RequireNoPeer(property);
  FBounds = bounds;
}

void TControl::SetLeft(int64_t left) {
  SetStoredBounds({Pixels(left), FBounds.Top, FBounds.Width, FBounds.Height}, "Left");
}
void TControl::SetTop(int64_t top) {
  SetStoredBounds({FBounds.Left, Pixels(top), FBounds.Width, FBounds.Height}, "Top");
}
void TControl::SetWidth(int64_t width) {
  SetStoredBounds({FBounds.Left, FBounds.Top, Pixels(width), FBounds.Height}, "Width");
}
void TControl::SetHeight(int64_t height) {
  SetStoredBounds({FBounds.Left, FBounds.Top, FBounds.Width, Pixels(height)}, "Height");
}

void TControl::SetAnchors(TIdentifierSet anchors) {
  RequireNoPeer("Anchors");
  FAnchorLeft = anchors.Contains("akLeft");
  FAnchorTop = anchors.Contains("akTop");
  FAnchorRight = anchors.Contains("akRight");
  FAnchorBottom = anchors.Contains("akBottom");
}

void TControl::SetAlign(TIdentifier align) {
  RequireNoPeer("Align");
  FAlignBottom = align.Name == "alBottom";
}

void TControl::SetTabOrder(int64_t order) {
  RequireNoPeer("TabOrder");
  if (order < 0 || order > std::numeric_limits<int>::max())
    throw TLayoutValueError("a tab order counts from 0 and stays below 2^31");
  FTabOrder = static_cast<int>(order);
}

void TControl::SetAccessibleName(std::string name) {
  RequireNoPeer("AccessibleName");
  FAccessibleName = std::move(name);
}

void TControl::MakePeer(TFormPeer& window) { FPeer = NewPeer(window); }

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
  if (FAlignBottom) {
    place = {0, client.Height - place.Height, client.Width, place.Height};
  } else {
    // A side anchored to neither edge keeps its place, as one anchored to the near edge does.
    if (FAnchorRight && FAnchorLeft) place.Width = client.Width - FRightDistance - place.Left;
    if (FAnchorRight && !FAnchorLeft) place.Left = client.Width - FRightDistance - place.Width;
    if (FAnchorBottom && FAnchorTop) place.Height = client.Height - FBottomDistance - place.Top;
    if (FAnchorBottom && !FAnchorTop) place.Top = client.Height - FBottomDistance - place.Height;
  }
  Place(place);
}

TSize TControl::LeastClientSize() const {
  if (FAlignBottom) return {0, FBounds.Height};
  const int width = FAnchorLeft && FAnchorRight ? FBounds.Left + FRightDistance
                    : FAnchorRight              ? FBounds.Width + FRightDistance
                                                : FBounds.Right();
  const int height = FAnchorTop && FAnchorBottom ? FBounds.Top + FBottomDistance
                     : FAnchorBottom             ? FBounds.Height + FBottomDistance
                                                 : FBounds.Bottom();
  return {width, height};
}

}  // namespace Quorvane
