#include "forms/Button.h"

#include "forms/DisplayText.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TButton::SetCaption>("Caption"),
    Published<&TButton::SetOnClick>("OnClick"),
};

}  // namespace

const TClassInfo TButton::ClassInfo{"TButton", &TControl::ClassInfo, &CreateComponent<TButton>, Properties};

TButton::TButton(TComponent* owner) : TControl(owner, std::make_unique<QPushButton>(ParentWidgetOf(owner))) {
  // Tab reaches buttons on every platform (macOS's default leaves them out).
  Button().setFocusPolicy(Qt::StrongFocus);
  QObject::connect(&Button(), &QPushButton::clicked, &Button(), [this] { FOnClick(this); });
}

QPushButton& TButton::Button() const { return static_cast<QPushButton&>(Widget()); }

// QPushButton takes the "&" itself: it underlines the next letter, makes Alt
// and that letter its shortcut and leaves the "&" out of its accessible name.
void TButton::SetCaption(std::string caption) { Button().setText(DisplayText(caption)); }

}  // namespace Quorvane
