#include "forms/Application.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "forms/Backend.h"
#include "forms/FormBuilder.h"

namespace Quorvane {

namespace {
// The window systems do not open twice in a process.
const TApplication* InitialisedApplication = nullptr;
}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

// The forms before the window system (Backend.h).
TApplication::~TApplication() {
  DestroyComponents();
  if (InitialisedApplication == this) InitialisedApplication = nullptr;
}

void TApplication::Initialize(const TProgramIdentity& identity, TOpenWindowSystem openWindowSystem) {
  if (InitialisedApplication != nullptr) throw std::logic_error("a process initialises one application");
  FProgramName = identity.Name;
  FPeer = openWindowSystem(*this, identity);
  InitialisedApplication = this;
}

void TApplication::SetTitle(std::string title) { FPeer->SetTitle(title); }

void TApplication::SetIcon(std::span<const TIconImage> images) { FPeer->SetIcon(images); }

TForm* TApplication::AdoptForm(TForm* form) {
  TFormBuilder::Build(*form, *this);
  if (FMainForm == nullptr) FMainForm = form;
  return form;
}

int TApplication::Run() {
  FMainForm->Show();
  return FPeer->Run();
}

void TApplication::FormClosed(const TForm& form) {
  if (&form == FMainForm) FPeer->Quit(EXIT_SUCCESS);
}

void TApplication::ShowFailure(std::string_view message) {
  const std::string line = FProgramName + ": " + std::string(message);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  if (FPeer) FPeer->ShowFailure(line);
}

void TApplication::SettingsChanged() {
  if (FOnSettingsChange) FOnSettingsChange();
}

}  // namespace Quorvane
