#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

class TQtStatusBarPeer final : public TQtControlPeer<TStatusBarPeer, QStatusBar> {
 public:
  explicit TQtStatusBarPeer(QWidget& window) : TQtControlPeer(window), FSimplePanel(new QLabel(&Native())) {
    FSimplePanel->setTextFormat(Qt::PlainText);
    FSimplePanel->hide();
    // A panel of the bar's own, not its temporary message, which the status
    // tips of widgets under the mouse would overwrite.
    Native().addWidget(FSimplePanel, 1);
    Native().setSizeGripEnabled(false);
  }

  std::string SimpleText() const override { return TextFromQString(FSimplePanel->text()); }
  // The bar is named by its text, so that assistive tools read it from
  // the bar itself and hear when it changes.
  void SetSimpleText(std::string_view text) override {
    FSimplePanel->setText(QStringFromText(text));
    Native().setAccessibleName(FSimplePanel->text());
  }
  void SetSimplePanel(bool simplePanel) override { FSimplePanel->setVisible(simplePanel); }
  void SetSizeGrip(bool sizeGrip) override { Native().setSizeGripEnabled(sizeGrip); }
  void UseSystemFont() override { Native().setFont(QApplication::font("QStatusBar")); }

 private:
  QLabel* FSimplePanel;  // the bar's
};

}  // namespace

std::unique_ptr<TStatusBarPeer> NewQtStatusBar(QWidget& window) { return std::make_unique<TQtStatusBarPeer>(window); }

}  // namespace Quorvane
