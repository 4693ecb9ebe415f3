#include "forms/Button.h"

#include "platform/ClassRegistry.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TButton::SetCaption>("Caption"),
    Published<&TButton::SetOnClick>("OnClick"),
};

}  // namespace

QUORVANE_REGISTERED_CLASS(TButton, TControl, .Properties = Properties);

TButton::TButton(TComponent* owner) : TControl(owner) {}

void TButton::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  if (HasPeer()) static_cast<TButtonPeer*>(Peer())->SetCaption(FCaption);
}

void TButton::Click() { FOnClick(this); }

}  // namespace Quorvane
