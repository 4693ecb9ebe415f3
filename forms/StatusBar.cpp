#include "forms/StatusBar.h"

#include "forms/Backend.h"
#include "forms/Form.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TStatusBar::SetSimplePanel>("SimplePanel"),
    Published<&TStatusBar::SetSimpleText>("SimpleText"),
    Published<&TStatusBar::SetSizeGrip>("SizeGrip"),
    Published<&TStatusBar::SetUseSystemFont>("UseSystemFont"),
};

}  // namespace

const TClassInfo TStatusBar::ClassInfo{"TStatusBar", &TControl::ClassInfo, &CreateComponent<TStatusBar>, Properties};

TStatusBar::TStatusBar(TComponent* owner) : TControl(owner, FormOf(owner).Peer().NewStatusBar()) {}

TStatusBarPeer& TStatusBar::BarPeer() { return static_cast<TStatusBarPeer&>(Peer()); }
const TStatusBarPeer& TStatusBar::BarPeer() const { return static_cast<const TStatusBarPeer&>(Peer()); }

std::string TStatusBar::SimpleText() const { return BarPeer().SimpleText(); }
void TStatusBar::SetSimpleText(std::string text) { BarPeer().SetSimpleText(text); }
void TStatusBar::SetSimplePanel(bool simplePanel) { BarPeer().SetSimplePanel(simplePanel); }
void TStatusBar::SetSizeGrip(bool sizeGrip) { BarPeer().SetSizeGrip(sizeGrip); }

void TStatusBar::SetUseSystemFont(bool useSystemFont) {
  if (FUseSystemFont == useSystemFont) return;
  FUseSystemFont = useSystemFont;
  if (useSystemFont) {
    BarPeer().UseSystemFont();
  } else {
    TControl::ShowFont();
  }
}

void TStatusBar::ShowFont() {
  if (!FUseSystemFont) TControl::ShowFont();
}

}  // namespace Quorvane
