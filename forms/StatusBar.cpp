#include "forms/StatusBar.h"

#include <QApplication>

#include "forms/DisplayText.h"

namespace Quorvane {

namespace {

constexpr TPropertyInfo Properties[] = {
    Published<&TStatusBar::SetSimplePanel>("SimplePanel"),
    Published<&TStatusBar::SetSimpleText>("SimpleText"),
    Published<&TStatusBar::SetSizeGrip>("SizeGrip"),
    Published<&TStatusBar::SetUseSystemFont>("UseSystemFont"),
};

}  // namespace

const TClassInfo TStatusBar::ClassInfo{"TStatusBar", &TControl::ClassInfo, &CreateComponent<TStatusBar>, Properties};

TStatusBar::TStatusBar(TComponent* owner)
    : TControl(owner, std::make_unique<QStatusBar>(ParentWidgetOf(owner))), FSimplePanel(new QLabel(&Bar())) {
  FSimplePanel->setTextFormat(Qt::PlainText);
  FSimplePanel->hide();
  // A panel of the bar's own, not its temporary message, which the status
  // tips of widgets under the mouse would overwrite.
  Bar().addWidget(FSimplePanel, 1);
  Bar().setSizeGripEnabled(false);
}

QStatusBar& TStatusBar::Bar() const { return static_cast<QStatusBar&>(Widget()); }

std::string TStatusBar::SimpleText() const { return SystemText(FSimplePanel->text()); }

void TStatusBar::SetSimpleText(std::string text) { FSimplePanel->setText(DisplayText(text)); }

void TStatusBar::SetSimplePanel(bool simplePanel) { FSimplePanel->setVisible(simplePanel); }

void TStatusBar::SetSizeGrip(bool sizeGrip) { Bar().setSizeGripEnabled(sizeGrip); }

void TStatusBar::SetUseSystemFont(bool useSystemFont) {
  if (useSystemFont) Bar().setFont(QApplication::font("QStatusBar"));
}

}  // namespace Quorvane
