#include "forms/Label.h"

#include "forms/DisplayText.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TLabel::SetCaption>("Caption"),
    Published<&TLabel::SetAutoSize>("AutoSize"),
};

}  // namespace

const TClassInfo TLabel::ClassInfo{"TLabel", &TControl::ClassInfo, &CreateComponent<TLabel>, Properties};

TLabel::TLabel(TComponent* owner) : TControl(owner, std::make_unique<QLabel>(ParentWidgetOf(owner))) {
  // Shown as written, from the top left like a line of a form, never as rich text.
  Label().setTextFormat(Qt::PlainText);
  Label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel& TLabel::Label() const { return static_cast<QLabel&>(Widget()); }

std::string TLabel::Caption() const { return SystemText(Label().text()); }

void TLabel::SetCaption(std::string caption) {
  Label().setText(DisplayText(caption));
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  AdjustSize();
}

void TLabel::Loaded() {
  AdjustSize();
  TControl::Loaded();
}

void TLabel::AdjustSize() {
  if (FAutoSize) Label().resize(Label().sizeHint());
}

}  // namespace Quorvane
