#include "forms/qt/QtAnnouncer.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtText.h"

namespace Quorvane {

namespace {

// A plain widget: without a background of its own it paints nothing.
class TNotificationWidget final : public QWidget {
 public:
  using QWidget::QWidget;
};

class TNotificationAccessible final : public QAccessibleWidget {
 public:
  explicit TNotificationAccessible(TNotificationWidget& widget)
      : QAccessibleWidget(&widget, QAccessible::Notification) {}
};

}  // namespace

TQtAnnouncer::TQtAnnouncer(QWidget& window) : FNotification(new TNotificationWidget(&window)) {
  FNotification->setGeometry(0, 0, 0, 0);
  FNotification->hide();
}

// Shown again, it tells assistive tools that it is showing, with its new name.
void TQtAnnouncer::Announce(std::string_view text) {
  FNotification->hide();
  FNotification->setAccessibleName(QStringFromText(text));
  FNotification->show();
}

bool IsAnnouncement(const QObject& object) { return dynamic_cast<const TNotificationWidget*>(&object) != nullptr; }

QAccessibleInterface* NotificationAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<TNotificationWidget*>(object);
  return widget != nullptr ? new TNotificationAccessible(*widget) : nullptr;
}

}  // namespace Quorvane
