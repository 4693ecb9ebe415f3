#include <QPushButton>

#include "forms/Button.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtDialogKeys.h"

namespace Quorvane {

namespace {

// A push button with the keys of a Windows dialog (QtDialogKeys.h).
class TButtonWidget final : public QPushButton {
 public:
  explicit TButtonWidget(QWidget* parent) : QPushButton(parent) { AddDialogKeys(*this); }
};

class TQtButtonPeer final : public TQtControlPeer<TButtonPeer, TButtonWidget> {
 public:
  TQtButtonPeer(QWidget& window, TButton& button) : TQtControlPeer(window, button) {
    // Tab reaches the buttons of the tab order on every platform (macOS's
    // default leaves them out), and passes over the others.
    Widget().setFocusPolicy(button.TabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The connection goes with the widget, and the widget with the button.
    QObject::connect(&Widget(), &QPushButton::clicked, &Widget(), [&button] { button.Click(); });
    SetCaption(button.Caption());
  }

  // QPushButton takes the "&" itself: it underlines the next letter, makes
  // Alt and that letter its shortcut and leaves the "&" out of its
  // accessible name.
  void SetCaption(std::string_view caption) override { Widget().setText(QStringFromText(caption)); }
};

}  // namespace

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer& window) {
  return std::make_unique<TQtButtonPeer>(QtWindow(window), *this);
}

}  // namespace Quorvane
