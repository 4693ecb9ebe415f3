#include "forms/Form.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "forms/Control.h"
#include "forms/LayoutError.h"
#include "forms/SystemColour.h"
#include "forms/WindowFrame.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 1> BorderStyles = {"bsSizeable"};
constexpr std::array<std::string_view, 3> BorderIconNames = {"biSystemMenu", "biMinimize", "biMaximize"};

constexpr TPropertyInfo Properties[] = {
    Published<&TForm::SetCaption>("Caption"),
    Published<&TForm::SetLeft>("Left"),
    Published<&TForm::SetTop>("Top"),
    Published<&TForm::SetWidth>("Width"),
    Published<&TForm::SetHeight>("Height"),
    Published<&TForm::SetMinWidth>("MinWidth"),
    Published<&TForm::SetMaxWidth>("MaxWidth"),
    Published<&TForm::SetBorderStyle>("BorderStyle", BorderStyles),
    Published<&TForm::SetBorderIcons>("BorderIcons", BorderIconNames),
    Published<&TForm::SetColor>("Color", SystemColourNames),
    Published<&TForm::SetOnCreate>("OnCreate"),
};

std::vector<TControlPeer*> PeersOf(const std::vector<TControl*>& controls) {
  std::vector<TControlPeer*> peers;
  for (TControl* control : controls) peers.push_back(&control->Peer());
  return peers;
}

}  // namespace

const TClassInfo TForm::ClassInfo{"TForm", &TWidgetComponent::ClassInfo, &CreateComponent<TForm>, Properties};

TForm::TForm(TComponent* owner) : TWidgetComponent(owner, TFont{}), FPeer(NewFormPeer(*this)) {}

// The window, and with it every native control on it, goes with the peer;
// the controls themselves go after, with the form's components.
TForm::~TForm() = default;

template <typename Action>
void TForm::ForEachControl(Action action) {
  for (TComponent* component : Components()) {
    if (component->ClassType().InheritsFrom(TControl::ClassInfo)) action(static_cast<TControl&>(*component));
  }
}

void TForm::SetName(std::string name) {
  FPeer->SetName(name);
  TWidgetComponent::SetName(std::move(name));
}

std::string TForm::Caption() const { return FPeer->Caption(); }
void TForm::SetCaption(std::string caption) { FPeer->SetCaption(caption); }

void TForm::SetLeft(int64_t left) {
  FLeft = Pixels(left);
  ShowPosition();
}

void TForm::SetTop(int64_t top) {
  FTop = Pixels(top);
  ShowPosition();
}

void TForm::ShowPosition() {
  if (FSettingsApplied) {
    FPeer->SetPosition(FLeft, FTop);
  } else {
    FPending.Position = true;
  }
}

TSize TForm::ClientSize() const {
  if (!FSettingsApplied && FPending.ClientSize) return *FPending.ClientSize;
  return FPeer->ClientSize();
}
int TForm::Width() const { return WindowFrame::OuterWidth(ClientSize().Width); }
int TForm::Height() const { return WindowFrame::OuterHeight(ClientSize().Height); }

void TForm::SetWidth(int64_t width) { ShowClientSize({WindowFrame::ClientWidth(Pixels(width)), ClientSize().Height}); }

void TForm::SetHeight(int64_t height) {
  ShowClientSize({ClientSize().Width, WindowFrame::ClientHeight(Pixels(height))});
}

void TForm::ShowClientSize(TSize client) {
  if (FSettingsApplied) {
    FPeer->SetClientSize(client);
  } else {
    FPending.ClientSize = client;
  }
}

// A limit narrower than the frame leaves the client area one pixel: 0 would be none.
void TForm::SetMinWidth(int64_t width) {
  FPeer->SetMinClientWidth(width == 0 ? 0 : std::max(1, WindowFrame::ClientWidth(Pixels(width))));
}

void TForm::SetMaxWidth(int64_t width) {
  FPeer->SetMaxClientWidth(width == 0 ? 0 : std::max(1, WindowFrame::ClientWidth(Pixels(width))));
}

// The frame of every window of the form layer is sizeable; bsSizeable asks for nothing more.
void TForm::SetBorderStyle(TIdentifier) {}

void TForm::SetBorderIcons(TIdentifierSet icons) {
  const TBorderIcons shown{icons.Contains("biSystemMenu"), icons.Contains("biMinimize"), icons.Contains("biMaximize")};
  if (FSettingsApplied) {
    ShowBorderIcons(shown);
  } else {
    FPending.BorderIcons = shown;
  }
}

void TForm::ShowBorderIcons(const TBorderIcons& icons) {
  FPeer->SetBorderIcons(icons.SystemMenu, icons.Minimize, icons.Maximize);
}

void TForm::SetColor(TIdentifier colour) {
  const std::optional<TSystemColour> named = SystemColourNamed(colour.Name);
  if (!named) throw TLayoutValueError(Quoted(colour.Name) + " is not a system colour");
  FPeer->SetColour(*named);
}

void TForm::FontChanged() {
  if (!FSettingsApplied) {
    FPending.Font = true;
    return;
  }
  FPeer->SetFont(Font());
  ForEachControl([this](TControl& control) { control.ParentFontChanged(Font()); });
}

// The frame first, since the outer size follows from it; then the size, the place and the font.
void TForm::ApplyWindowSettings() {
  FSettingsApplied = true;
  if (FPending.BorderIcons) ShowBorderIcons(*FPending.BorderIcons);
  if (FPending.ClientSize) FPeer->SetClientSize(*FPending.ClientSize);
  if (FPending.Position) FPeer->SetPosition(FLeft, FTop);
  if (FPending.Font) FPeer->SetFont(Font());
  FPending = {};
}

void TForm::Show() { FPeer->Show(); }
void TForm::Close() { FPeer->Close(); }
void TForm::Repaint() { FPeer->Repaint(); }

void TForm::Loaded() {
  std::vector<TControl*> controls;
  ForEachControl([&controls](TControl& control) { controls.push_back(&control); });

  std::vector<TControl*> tabbed;
  std::copy_if(controls.begin(), controls.end(), std::back_inserter(tabbed),
               [](const TControl* control) { return control->TabOrder() >= 0; });
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  FPeer->SetTabOrder(PeersOf(tabbed));

  std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
    const TRect& first = a->BoundsRect();
    const TRect& second = b->BoundsRect();
    return std::pair(first.Top, first.Left) < std::pair(second.Top, second.Left);
  });
  FPeer->SetReadingOrder(PeersOf(controls));
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::ClientResized(TSize client) {
  ForEachControl([client](TControl& control) { control.ParentResized(client); });
}

}  // namespace Quorvane
