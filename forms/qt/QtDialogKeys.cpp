#include "forms/qt/QtDialogKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>

#include <utility>

namespace Quorvane {

namespace {

// Whether the key Qt's shortcut map hands on now is a held key's repeat: its
// shortcut event does not say, but the ShortcutOverride event sent to the
// focus just before it, for the same key, does. One watch for the application.
class TKeyRepeatWatch final : public QObject {
 public:
  static TKeyRepeatWatch& Instance() {
    static QPointer<TKeyRepeatWatch> watch;
    if (watch == nullptr) watch = new TKeyRepeatWatch;
    return *watch;
  }

  // The last key's, then false until the next key says otherwise.
  bool TakeRepeat() { return std::exchange(FRepeat, false); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) FRepeat = static_cast<QKeyEvent&>(*event).isAutoRepeat();
    return false;
  }

 private:
  // The application owns it, and takes it along when it goes; the next
  // application gets one of its own.
  TKeyRepeatWatch() : QObject(qApp) { qApp->installEventFilter(this); }

  bool FRepeat = false;
};

// Watches the keys that reach one button, and its access key's shortcut.
// A child of the button, so it goes with it.
class TDialogKeys final : public QObject {
 public:
  explicit TDialogKeys(QAbstractButton& button) : QObject(&button), FButton(button) {
    button.installEventFilter(this);
    TKeyRepeatWatch::Instance();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &FButton) return false;
    switch (event->type()) {
      case QEvent::Shortcut: return TakeShortcut(static_cast<QShortcutEvent&>(*event));
      case QEvent::KeyPress: return TakeKeyPress(static_cast<QKeyEvent&>(*event));
      case QEvent::KeyRelease: ClickAtSpaceRelease(static_cast<QKeyEvent&>(*event)); return false;
      case QEvent::MouseButtonRelease: ClickAtMouseRelease(static_cast<QMouseEvent&>(*event)); return false;
      default: return false;
    }
  }

 private:
  // Only the button's own access key; Qt's handling stays for two buttons
  // of one access key, where the key moves the focus between them.
  bool TakeShortcut(const QShortcutEvent& event) {
    if (event.isAmbiguous() || event.key() != FButton.shortcut() || !FButton.isEnabled()) return false;
    if (!TKeyRepeatWatch::Instance().TakeRepeat()) FButton.click();
    return true;
  }

  // Return, Enter or an access key's letter: taken, and clicked unless it
  // is a held key's repeat. Any other key goes on to the button.
  bool TakeKeyPress(const QKeyEvent& event) {
    QAbstractButton* target = IsEnter(event) ? &FButton : AccessKeyTarget(event);
    if (target == nullptr) return false;
    if (!event.isAutoRepeat()) target->click();
    return true;
  }

  // Space let go, and the mouse let go over the button, click it as Qt
  // would, but before Qt repaints it as no longer pressed, which takes a
  // millisecond or two. Qt then finds it no longer down, and clicks no more.
  void ClickAtSpaceRelease(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Space && !event.isAutoRepeat() && FButton.isDown()) FButton.click();
  }

  void ClickAtMouseRelease(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton && FButton.isDown() && FButton.rect().contains(event.position().toPoint()))
      FButton.click();
  }

  // Return, or Enter on the keypad, without Shift, Ctrl, Alt or Meta.
  static bool IsEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  }

  // The enabled, visible button of this window whose access key is the
  // letter or digit typed, with Shift or nothing else held; access keys know
  // no case. nullptr when there is none.
  QAbstractButton* AccessKeyTarget(const QKeyEvent& event) const {
    if ((event.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier || event.text().size() != 1 ||
        !event.text().front().isLetterOrNumber())
      return nullptr;
    const QKeySequence accessKey(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event.key())));
    for (QAbstractButton* button : FButton.window()->findChildren<QAbstractButton*>()) {
      if (button->isEnabled() && button->isVisible() && button->shortcut() == accessKey) return button;
    }
    return nullptr;
  }

  QAbstractButton& FButton;
};

}  // namespace

void AddDialogKeys(QAbstractButton& button) { new TDialogKeys(button); }

}  // namespace Quorvane
