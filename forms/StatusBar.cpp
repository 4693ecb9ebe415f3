#include "forms/StatusBar.h"

#include <algorithm>

#include "forms/Backend.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TStatusBar::SetSimplePanel>("SimplePanel"),
    Published<&TStatusBar::SetSimpleText>("SimpleText"),
    Published<&TStatusBar::SetSizeGrip>("SizeGrip"),
    Published<&TStatusBar::SetUseSystemFont>("UseSystemFont"),
};

}  // namespace

QUORVANE_REGISTERED_CLASS(TStatusBar, TControl, .Properties = Properties);

TStatusBar::TStatusBar(TComponent* owner) : TControl(owner) {}

// The same text again changes nothing on screen, and costs no repaint.
void TStatusBar::SetSimpleText(std::string text) {
  if (text == FSimpleText) return;
  FSimpleText = std::move(text);
  if (HasPeer()) static_cast<TStatusBarPeer*>(Peer())->SetSimpleText(FSimpleText);
}

void TStatusBar::SetSimplePanel(bool simplePanel) {
  RequireNoPeer(__func__);
  FSimplePanel = simplePanel;
}

void TStatusBar::SetSizeGrip(bool sizeGrip) {
  RequireNoPeer(__func__);
  FSizeGrip = sizeGrip;
}

void TStatusBar::SetUseSystemFont(bool useSystemFont) {
  RequireNoPeer(__func__);
  FUseSystemFont = useSystemFont;
}

void TStatusBar::FitText() {
  if (!FUseSystemFont) return;
  const TRect& place = BoundsRect();
  Place({place.Left, place.Top, place.Width, std::max(place.Height, Window().StatusBarHeight())});
}

}  // namespace Quorvane
