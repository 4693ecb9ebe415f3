#include "forms/Label.h"

#include "forms/Backend.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TLabel::SetCaption>("Caption"),
    Published<&TLabel::SetAutoSize>("AutoSize"),
    Published<&TLabel::SetHeading>("Heading"),
};

}  // namespace

QUORVANE_REGISTERED_CLASS(TLabel, TControl, .Properties = Properties);

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

void TLabel::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  if (!HasPeer()) return;
  FitText();
  static_cast<TLabelPeer*>(Peer())->SetCaption(FCaption);
}

void TLabel::SetAutoSize(bool autoSize) {
  RequireNoPeer(__func__);
  FAutoSize = autoSize;
}

void TLabel::SetHeading(bool heading) {
  RequireNoPeer(__func__);
  FHeading = heading;
}

// The native control, once there is one, measures the caption as it will
// show it; before, the window measures it in the label's font.
void TLabel::FitText() {
  if (!FAutoSize) return;
  const TSize text =
      HasPeer() ? static_cast<TLabelPeer*>(Peer())->CaptionSize(FCaption) : Window().TextSize(FCaption, Font());
  Place({BoundsRect().Left, BoundsRect().Top, text.Width, text.Height});
}

}  // namespace Quorvane
