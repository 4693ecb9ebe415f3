#include "forms/Form.h"

#include <QFile>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <vector>

#include "forms/Control.h"
#include "forms/DisplayText.h"
#include "forms/FormBuilder.h"
#include "forms/LayoutError.h"
#include "forms/StoredLayout.h"
#include "forms/SystemColours.h"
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

// The form's window; it tells the form when its client area changes size.
class TFormWindow final : public QWidget {
 public:
  explicit TFormWindow(TForm& form) : FForm(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    FForm.ClientResized(event->size());
  }

 private:
  TForm& FForm;
};

}  // namespace

const TClassInfo TForm::ClassInfo{"TForm", &TWidgetComponent::ClassInfo, &CreateComponent<TForm>, Properties};

TForm::TForm(TComponent* owner) : TWidgetComponent(owner, std::make_unique<TFormWindow>(*this)) {}

// The controls' widgets live on the window: they go first.
TForm::~TForm() { DestroyComponents(); }

void TForm::LoadStoredLayout() {
  const QString resource = QStringLiteral(":/layouts/") + DisplayText(FormClass().Name);
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly))
    throw TLayoutError("no layout is stored for " + std::string(FormClass().Name) + " (the resource " +
                       SystemText(resource) + " is missing)");
  const QByteArray text = file.readAll();
  LoadLayout(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
             "stored layout of " + std::string(FormClass().Name));
}

void TForm::LoadLayout(std::string_view text, std::string origin) {
  BuildForm(*this, ParseStoredLayout(text, std::move(origin)));
}

std::string TForm::Caption() const { return SystemText(Widget().windowTitle()); }
void TForm::SetCaption(std::string caption) { Widget().setWindowTitle(DisplayText(caption)); }

void TForm::SetLeft(int64_t left) { Widget().move(Pixels(left), Widget().y()); }
void TForm::SetTop(int64_t top) { Widget().move(Widget().x(), Pixels(top)); }

int TForm::Width() const { return WindowFrame::OuterWidth(Widget().width()); }
int TForm::Height() const { return WindowFrame::OuterHeight(Widget().height()); }

void TForm::SetWidth(int64_t width) {
  Widget().resize(WindowFrame::ClientWidth(Pixels(width)), Widget().height());
}
void TForm::SetHeight(int64_t height) {
  Widget().resize(Widget().width(), WindowFrame::ClientHeight(Pixels(height)));
}

void TForm::SetMinWidth(int64_t width) {
  Widget().setMinimumWidth(width == 0 ? 0 : std::max(0, WindowFrame::ClientWidth(Pixels(width))));
}
void TForm::SetMaxWidth(int64_t width) {
  Widget().setMaximumWidth(width == 0 ? QWIDGETSIZE_MAX : std::max(0, WindowFrame::ClientWidth(Pixels(width))));
}

// A Qt window is sizeable unless its limits fix its size; bsSizeable asks for nothing more.
void TForm::SetBorderStyle(TIdentifier) {}

void TForm::SetBorderIcons(TIdentifierSet icons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.Contains("biSystemMenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons.Contains("biMinimize")) flags |= Qt::WindowMinimizeButtonHint;
  if (icons.Contains("biMaximize")) flags |= Qt::WindowMaximizeButtonHint;
  Widget().setWindowFlags(flags);
}

void TForm::SetColor(TIdentifier colour) {
  QPalette palette = Widget().palette();
  SetSystemColour(palette, QPalette::Window, colour.Name);
  Widget().setPalette(palette);
}

void TForm::Show() { Widget().show(); }
void TForm::Close() { Widget().close(); }

void TForm::Loaded() {
  std::vector<TControl*> tabbed;
  for (TComponent* component : Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control != nullptr && control->TabOrder() >= 0) tabbed.push_back(control);
  }
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(&tabbed[i - 1]->Widget(), &tabbed[i]->Widget());
  if (!tabbed.empty()) tabbed.front()->Widget().setFocus();
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::ClientResized(QSize client) {
  for (TComponent* component : Components()) {
    if (auto* control = dynamic_cast<TControl*>(component)) control->ParentResized(client);
  }
}

}  // namespace Quorvane
