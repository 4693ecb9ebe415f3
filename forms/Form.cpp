#include "forms/Form.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forms/LayoutError.h"
#include "forms/ScreenFit.h"
#include "forms/WindowFrame.h"

namespace Quorvane {

namespace {

constexpr TChoice<TBorderStyle> BorderStyles[] = {{"bsSizeable", TBorderStyle::Sizeable}};
constexpr TChoice<TBorderIcon> BorderIconNames[] = {
    {"biSystemMenu", TBorderIcon::SystemMenu},
    {"biMinimize", TBorderIcon::Minimize},
    {"biMaximize", TBorderIcon::Maximize},
};

constexpr TPropertyInfo Properties[] = {
    Published<&TForm::SetCaption>("Caption"),
    Published<&TForm::SetLeft>("Left"),
    Published<&TForm::SetTop>("Top"),
    Published<&TForm::SetWidth>("Width"),
    Published<&TForm::SetHeight>("Height"),
    Published<&TForm::SetMinWidth>("MinWidth"),
    Published<&TForm::SetMaxWidth>("MaxWidth"),
    Published<&TForm::SetBorderStyle, BorderStyles>("BorderStyle"),
    Published<&TForm::SetBorderIcons, BorderIconNames>("BorderIcons"),
    Published<&TForm::SetColor, SystemColours>("Color"),
    Published<&TForm::SetOnCreate>("OnCreate"),
};

// A limit narrower than the frame leaves the client area one pixel: 0 would be none.
int ClientWidthLimit(int outerWidth) { return outerWidth == 0 ? 0 : std::max(1, WindowFrame::ClientWidth(outerWidth)); }

}  // namespace

QUORVANE_CLASS_INFO(TForm, TWidgetComponent, .Properties = Properties);

TForm::TForm(TComponent* owner) : TWidgetComponent(owner, TFont{}) {}

// The controls before the window (Backend.h).
TForm::~TForm() { DestroyComponents(); }

template <typename Action>
void TForm::ForEachControl(Action action) {
  for (TComponent* component : Components()) {
    if (component->ClassType().InheritsFrom(TControl::ClassInfo)) action(static_cast<TControl&>(*component));
  }
}

TFormPeer& TForm::Peer() const {
  if (FPeer == nullptr) throw std::logic_error("the form " + Name() + " has no window before it is built");
  return *FPeer;
}

void TForm::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  if (FPeer) FPeer->SetCaption(FCaption);
}

void TForm::SetLeft(int64_t left) {
  RequireNoPeer(__func__);
  FLeft = Pixels(left);
}

void TForm::SetTop(int64_t top) {
  RequireNoPeer(__func__);
  FTop = Pixels(top);
}

int TForm::Width() const { return WindowFrame::OuterWidth(FClientSize.Width); }
int TForm::Height() const { return WindowFrame::OuterHeight(FClientSize.Height); }

void TForm::SetWidth(int64_t width) {
  RequireNoPeer(__func__);
  FClientSize.Width = WindowFrame::ClientWidth(Pixels(width));
}

void TForm::SetHeight(int64_t height) {
  RequireNoPeer(__func__);
  FClientSize.Height = WindowFrame::ClientHeight(Pixels(height));
}

void TForm::SetMinWidth(int64_t width) {
  RequireNoPeer(__func__);
  FMinClientWidth = ClientWidthLimit(Pixels(width));
}

void TForm::SetMaxWidth(int64_t width) {
  RequireNoPeer(__func__);
  FMaxClientWidth = ClientWidthLimit(Pixels(width));
}

// The frame of every window of the form layer is sizeable, the one choice: it asks for nothing more.
void TForm::SetBorderStyle(TBorderStyle) { RequireNoPeer(__func__); }

void TForm::SetBorderIcons(TChoiceSet<TBorderIcon> icons) {
  RequireNoPeer(__func__);
  FBorderIcons = {icons.Contains(TBorderIcon::SystemMenu), icons.Contains(TBorderIcon::Minimize),
                  icons.Contains(TBorderIcon::Maximize)};
}

void TForm::SetColor(TSystemColour colour) {
  RequireNoPeer(__func__);
  FColour = colour;
}

void TForm::Show() { Peer().Show(); }
void TForm::Close() { Peer().Close(); }
void TForm::Repaint() { Peer().Repaint(); }
void TForm::Announce(std::string_view text) { Peer().Announce(text); }

void TForm::MakeWindow(TFormHost& host) {
  FHost = &host;
  FPeer = host.WindowSystem().NewForm(*this, *this);
}

void TForm::Loaded() {
  const std::vector<TControl*> controls = Controls();
  const int grown = FitTexts(controls);
  GrowForDockedControls(grown);
  AnchorControls(controls, grown > 0);
  PlaceOnScreen();
  MakePeersInReadingOrder(controls);
  SetTabOrder(controls);
}

std::vector<TControl*> TForm::Controls() {
  std::vector<TControl*> controls;
  ForEachControl([&controls](TControl& control) { controls.push_back(&control); });
  return controls;
}

int TForm::FitTexts(const std::vector<TControl*>& controls) {
  int grown = 0;
  for (TControl* control : controls) {
    const int height = control->BoundsRect().Height;
    control->FitText();
    if (control->DockedToTheBottom()) grown += control->BoundsRect().Height - height;
  }
  return grown;
}

void TForm::GrowForDockedControls(int grown) { FClientSize.Height += grown; }

// Anchored first: the window reports its new size as it takes it.
void TForm::AnchorControls(const std::vector<TControl*>& controls, bool grown) {
  for (TControl* control : controls) control->Anchor(FClientSize);
  if (grown) FPeer->SetClientSize(FClientSize);
}

void TForm::PlaceOnScreen() {
  TSize least{FMinClientWidth, 0};
  ForEachControl([&least](const TControl& control) {
    const TSize needs = control.LeastClientSize();
    least = {std::max(least.Width, needs.Width), std::max(least.Height, needs.Height)};
  });
  const TRect fitted =
      FitInArea({FLeft, FTop, Width(), Height()},
                {WindowFrame::OuterWidth(least.Width), WindowFrame::OuterHeight(least.Height)}, FPeer->WorkArea());
  if (fitted.Left != FLeft || fitted.Top != FTop) {
    FLeft = fitted.Left;
    FTop = fitted.Top;
    FPeer->SetPlace(FLeft, FTop);
  }
  const TSize client{WindowFrame::ClientWidth(fitted.Width), WindowFrame::ClientHeight(fitted.Height)};
  if (client == FClientSize) return;
  // The controls first, as the window may report its new size as it takes it.
  ClientResized(client);
  FPeer->SetClientSize(client);
}

void TForm::MakePeersInReadingOrder(std::vector<TControl*> controls) {
  std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
    const TRect& first = a->BoundsRect();
    const TRect& second = b->BoundsRect();
    return std::pair(first.Top, first.Left) < std::pair(second.Top, second.Left);
  });
  for (TControl* control : controls) control->MakePeer(*FPeer);
}

void TForm::SetTabOrder(const std::vector<TControl*>& controls) {
  std::vector<TControl*> tabbed;
  std::copy_if(controls.begin(), controls.end(), std::back_inserter(tabbed),
               [](const TControl* control) { return control->TabOrder() >= 0; });
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  std::vector<TControlPeer*> peers;
  for (TControl* control : tabbed) peers.push_back(control->Peer());
  FPeer->SetTabOrder(peers);
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::ClientResized(TSize client) {
  FClientSize = client;
  ForEachControl([client](TControl& control) { control.ParentResized(client); });
}

void TForm::TextSizesChanged() {
  ForEachControl([](TControl& control) { control.FitText(); });
}

void TForm::Closed() { FHost->FormClosed(*this); }

}  // namespace Quorvane
