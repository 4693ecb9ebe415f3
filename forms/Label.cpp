#include "forms/Label.h"

#include "forms/Backend.h"
#include "forms/Form.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TLabel::SetCaption>("Caption"),
    Published<&TLabel::SetAutoSize>("AutoSize"),
    Published<&TLabel::SetHeading>("Heading"),
};

}  // namespace

const TClassInfo TLabel::ClassInfo{"TLabel", &TControl::ClassInfo, &CreateComponent<TLabel>, Properties};

TLabel::TLabel(TComponent* owner) : TControl(owner, FormOf(owner).Peer().NewLabel()) {}

TLabelPeer& TLabel::LabelPeer() { return static_cast<TLabelPeer&>(Peer()); }
const TLabelPeer& TLabel::LabelPeer() const { return static_cast<const TLabelPeer&>(Peer()); }

std::string TLabel::Caption() const { return LabelPeer().Caption(); }

void TLabel::SetCaption(std::string caption) {
  LabelPeer().SetCaption(caption);
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  AdjustSize();
}

void TLabel::SetHeading(bool heading) { LabelPeer().SetHeading(heading); }

void TLabel::ShowFont() {
  TControl::ShowFont();
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!FAutoSize || Loading()) return;
  const TSize text = LabelPeer().TextSize();
  SetBounds({BoundsRect().Left, BoundsRect().Top, text.Width, text.Height});
}

}  // namespace Quorvane
