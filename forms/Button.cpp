#include "forms/Button.h"

#include "forms/Backend.h"
#include "forms/Form.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TButton::SetCaption>("Caption"),
    Published<&TButton::SetOnClick>("OnClick"),
};

}  // namespace

const TClassInfo TButton::ClassInfo{"TButton", &TControl::ClassInfo, &CreateComponent<TButton>, Properties};

TButton::TButton(TComponent* owner) : TControl(owner, FormOf(owner).Peer().NewButton(*this)) {}

TButtonPeer& TButton::ButtonPeer() { return static_cast<TButtonPeer&>(Peer()); }
const TButtonPeer& TButton::ButtonPeer() const { return static_cast<const TButtonPeer&>(Peer()); }

std::string TButton::Caption() const { return ButtonPeer().Caption(); }
void TButton::SetCaption(std::string caption) { ButtonPeer().SetCaption(caption); }

void TButton::Click() { FOnClick(this); }

}  // namespace Quorvane
