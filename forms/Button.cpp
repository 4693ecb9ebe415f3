#include "forms/Button.h"

#include "forms/Backend.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TButton::SetCaption>("Caption"),
    Published<&TButton::SetOnClick>("OnClick"),
};

}  // namespace

const TClassInfo TButton::ClassInfo{"TButton", &TControl::ClassInfo, &CreateComponent<TButton>, Properties};

TButton::TButton(TComponent* owner) : TControl(owner) {}

void TButton::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  if (HasPeer()) static_cast<TButtonPeer*>(Peer())->SetCaption(FCaption);
}

void TButton::Click() { FOnClick(this); }

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer& window) { return window.NewButton(*this); }

}  // namespace Quorvane
