#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "forms/StatusBar.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"
#include "forms/qt/QtControlPeer.h"

namespace Quorvane {

namespace {

// A status bar whose simple panel is its own label.
class TStatusBarWidget final : public QStatusBar {
 public:
  explicit TStatusBarWidget(QWidget* window) : QStatusBar(window), FSimplePanel(new QLabel(this)) {}

  QLabel& SimplePanel() const { return *FSimplePanel; }

 private:
  QLabel* FSimplePanel;  // the bar's
};

// The bar to assistive tools: one object, named by the text it shows, or
// while it shows none by its accessible name. The panel and the size grip
// are parts of it, not children that would say its text again.
class TStatusBarAccessible final : public TQtAccessibleWidget {
 public:
  explicit TStatusBarAccessible(TStatusBarWidget& bar) : TQtAccessibleWidget(&bar, QAccessible::StatusBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return TQtAccessibleWidget::text(kind);
    const QString shown = Bar().SimplePanel().text();
    return shown.isEmpty() ? widget()->accessibleName() : shown;
  }

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  const TStatusBarWidget& Bar() const { return static_cast<const TStatusBarWidget&>(*widget()); }
};

class TQtStatusBarPeer final : public TQtControlPeer<TStatusBarPeer, TStatusBarWidget> {
 public:
  TQtStatusBarPeer(QWidget& window, const TStatusBar& statusBar)
      : TQtControlPeer(window, statusBar, !statusBar.UseSystemFont()), FSimplePanel(&Widget().SimplePanel()) {
    if (statusBar.UseSystemFont()) Widget().setFont(QApplication::font("QStatusBar"));
    FSimplePanel->setTextFormat(Qt::PlainText);
    FSimplePanel->setVisible(statusBar.SimplePanel());
    // A panel of the bar's own, not its temporary message, which the status
    // tips of widgets under the mouse would overwrite.
    Widget().addWidget(FSimplePanel, 1);
    Widget().setSizeGripEnabled(statusBar.SizeGrip());
    SetSimpleText(statusBar.SimpleText());
  }

  // The bar is named by its text, so assistive tools hear when it changes.
  void SetSimpleText(std::string_view text) override {
    FSimplePanel->setText(QStringFromText(text));
    QAccessibleEvent renamed(&Widget(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }

 private:
  QLabel* FSimplePanel;  // the bar's
};

}  // namespace

std::unique_ptr<TControlPeer> TStatusBar::NewPeer(TFormPeer& window) {
  return std::make_unique<TQtStatusBarPeer>(QtWindow(window), *this);
}

QAccessibleInterface* StatusBarAccessible(const QString&, QObject* object) {
  auto* bar = dynamic_cast<TStatusBarWidget*>(object);
  return bar != nullptr ? new TStatusBarAccessible(*bar) : nullptr;
}

}  // namespace Quorvane
