#include "forms/Application.h"

#include "forms/Backend.h"
#include "forms/Form.h"
#include "forms/FormBuilder.h"
#include "forms/StandardControls.h"

namespace Quorvane {

TApplication::TApplication() : TComponent(nullptr) {}

// The forms' windows go before the window system they live on.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize(const TProgramIdentity& identity) {
  RegisterStandardControls();
  FPeer = OpenWindowSystem(*this, identity);
}

void TApplication::SetTitle(std::string title) { FPeer->SetTitle(title); }

void TApplication::SetIcon(std::span<const std::string_view> pngImages) { FPeer->SetIcon(pngImages); }

TForm* TApplication::AddForm(TForm* form) {
  TFormBuilder::Build(*form);
  if (FMainForm == nullptr) FMainForm = form;
  return form;
}

int TApplication::Run() { return FPeer->Run(FMainForm->Peer()); }

void TApplication::SettingsChanged() {
  if (FOnSettingsChange) FOnSettingsChange();
}

}  // namespace Quorvane
