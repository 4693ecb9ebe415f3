// A push button to assistive tools, as Qt's own interface gives it (its
// text without the "&" for its name, Alt and its access key for its Press
// action, pressed while held down), pressed by its action at once, at its place in screen pixels, which
// Qt's cannot give (QtAccessibleWidget.h).
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QRegularExpression>

#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"

namespace Quorvane {

namespace {

class TButtonAccessible final : public TQtAccessibleWidget {
 public:
  explicit TButtonAccessible(QPushButton& button) : TQtAccessibleWidget(&button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = widget()->accessibleName();
      // Each "&" that marks the access key goes, and "&&" reads as "&".
      if (text.isEmpty()) text = Button().text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
    } else if (kind == QAccessible::Accelerator) {
      text = Button().shortcut().toString();
    }
    return text.isEmpty() ? TQtAccessibleWidget::text(kind) : text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = TQtAccessibleWidget::state();
    state.pressed = Button().isDown();
    state.defaultButton = Button().isDefault();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Button().isEnabled()) names << pressAction();
    return names + TQtAccessibleWidget::actionNames();
  }

  // A click as soon as the event loop comes round, as the tool asked: the
  // moment its command marks is this one, not one after the button is shown
  // pressed, and a tool's call returns before a command that takes long.
  void doAction(const QString& action) override {
    if (action != pressAction()) return TQtAccessibleWidget::doAction(action);
    if (Button().isEnabled()) QMetaObject::invokeMethod(&Button(), &QPushButton::click, Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{Button().shortcut().toString()} : QStringList{};
  }

 private:
  QPushButton& Button() const { return static_cast<QPushButton&>(*widget()); }
};

}  // namespace

QAccessibleInterface* ButtonAccessible(const QString&, QObject* object) {
  auto* button = qobject_cast<QPushButton*>(object);
  return button != nullptr ? new TButtonAccessible(*button) : nullptr;
}

}  // namespace Quorvane
