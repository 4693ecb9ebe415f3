#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "forms/StatusBar.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

class TQtStatusBarPeer final : public TQtControlPeer<TStatusBarPeer, QStatusBar> {
 public:
  TQtStatusBarPeer(QWidget& window, const TStatusBar& statusBar)
      : TQtControlPeer(window, statusBar, !statusBar.UseSystemFont()), FSimplePanel(new QLabel(&Widget())) {
    if (statusBar.UseSystemFont()) Widget().setFont(QApplication::font("QStatusBar"));
    FSimplePanel->setTextFormat(Qt::PlainText);
    FSimplePanel->setVisible(statusBar.SimplePanel());
    // A panel of the bar's own, not its temporary message, which the status
    // tips of widgets under the mouse would overwrite.
    Widget().addWidget(FSimplePanel, 1);
    Widget().setSizeGripEnabled(statusBar.SizeGrip());
    SetSimpleText(statusBar.SimpleText());
  }

  // The bar is named by its text, so that assistive tools read it from
  // the bar itself and hear when it changes.
  void SetSimpleText(std::string_view text) override {
    FSimplePanel->setText(QStringFromText(text));
    Widget().setAccessibleName(FSimplePanel->text());
  }

 private:
  QLabel* FSimplePanel;  // the bar's
};

}  // namespace

std::unique_ptr<TStatusBarPeer> NewQtStatusBar(QWidget& window, const TStatusBar& statusBar) {
  return std::make_unique<TQtStatusBarPeer>(window, statusBar);
}

}  // namespace Quorvane
