#include <QKeyEvent>
#include <QPushButton>

#include "forms/Button.h"
#include "forms/qt/QtControlPeer.h"

namespace Quorvane {

namespace {

// A push button with the keys of a Windows dialog: Return and Enter press
// it as Space does (down while the key is held, a click when it is let go),
// and while it has the focus a letter alone presses the button whose
// access key it is, as Alt and the letter do everywhere in the window.
class TButtonWidget final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsEnter(*event)) {
      QKeyEvent space = AsSpace(*event);
      QPushButton::keyPressEvent(&space);
    } else if (QAbstractButton* target = AccessKeyTarget(*event)) {
      // What the access key's shortcut does: a click a moment later, shown pressed meanwhile.
      target->animateClick();
    } else {
      QPushButton::keyPressEvent(event);
    }
  }

  void keyReleaseEvent(QKeyEvent* event) override {
    if (IsEnter(*event)) {
      QKeyEvent space = AsSpace(*event);
      QPushButton::keyReleaseEvent(&space);
    } else {
      QPushButton::keyReleaseEvent(event);
    }
  }

 private:
  // Return, or Enter on the keypad, without Shift, Ctrl, Alt or Meta.
  static bool IsEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  }

  static QKeyEvent AsSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat());
  }

  // The enabled, visible button of this window whose access key is the
  // letter or digit typed, with Shift or nothing else held; access keys know
  // no case. nullptr when there is none.
  QAbstractButton* AccessKeyTarget(const QKeyEvent& event) const {
    if ((event.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier || event.text().size() != 1 ||
        !event.text().front().isLetterOrNumber())
      return nullptr;
    const QKeySequence accessKey(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event.key())));
    for (QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
      if (button->isEnabled() && button->isVisible() && button->shortcut() == accessKey) return button;
    }
    return nullptr;
  }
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
