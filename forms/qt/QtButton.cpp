#include <QPushButton>

#include "forms/Button.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

class TQtButtonPeer final : public TQtControlPeer<TButtonPeer, QPushButton> {
 public:
  TQtButtonPeer(QWidget& window, TButton& button) : TQtControlPeer(window) {
    // Tab reaches buttons on every platform (macOS's default leaves them out).
    Native().setFocusPolicy(Qt::StrongFocus);
    // The button lives as long as its form, whose window takes the widget
    // and this connection with it.
    QObject::connect(&Native(), &QPushButton::clicked, &Native(), [&button] { button.Click(); });
  }

  std::string Caption() const override { return TextFromQString(Native().text()); }
  // QPushButton takes the "&" itself: it underlines the next letter, makes
  // Alt and that letter its shortcut and leaves the "&" out of its
  // accessible name.
  void SetCaption(std::string_view caption) override { Native().setText(QStringFromText(caption)); }
};

}  // namespace

std::unique_ptr<TButtonPeer> NewQtButton(QWidget& window, TButton& button) {
  return std::make_unique<TQtButtonPeer>(window, button);
}

}  // namespace Quorvane
