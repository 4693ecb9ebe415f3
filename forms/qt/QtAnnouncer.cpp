#include "forms/qt/QtAnnouncer.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"
#include "forms/qt/QtText.h"

namespace Quorvane {

namespace {

using TClock = std::chrono::steady_clock;

// How long a notification keeps its name once shown: far longer than a
// screen reader takes to handle the events it has been sent, even on a
// loaded machine. A command a person gives takes at least 100 ms (an
// access key clicks that long after it goes down), so a window has some
// fifty; commands given faster (by a program) reuse the oldest of at most
// MostNotifications.
constexpr std::chrono::seconds NameKept{5};
constexpr std::size_t MostNotifications = 256;

// A plain widget: without a background of its own it paints nothing.
class TNotificationWidget final : public QWidget {
 public:
  explicit TNotificationWidget(QWidget& window) : QWidget(&window) {
    setGeometry(0, 0, 0, 0);
    hide();
  }

  // Shown again, it tells assistive tools that it is showing, with its new name.
  void Show(std::string_view text, std::uint64_t number) {
    hide();
    setAccessibleName(QStringFromText(text));
    FShown = TClock::now();
    FNumber = number;
    show();
  }

  bool NameKeptLongEnough() const { return TClock::now() - FShown >= NameKept; }
  std::uint64_t Number() const { return FNumber; }

 private:
  TClock::time_point FShown;
  std::uint64_t FNumber = 0;  // of the announcement it shows, counted from 1
};

class TNotificationAccessible final : public TQtAccessibleWidget {
 public:
  explicit TNotificationAccessible(TNotificationWidget& widget)
      : TQtAccessibleWidget(&widget, QAccessible::Notification) {}
};

TNotificationWidget& Notification(QWidget* widget) { return static_cast<TNotificationWidget&>(*widget); }

}  // namespace

TQtAnnouncer::TQtAnnouncer(QWidget& window) : FWindow(window) {}

void TQtAnnouncer::Announce(std::string_view text) {
  if (FNotifications.size() < MostNotifications &&
      (FNotifications.empty() || !Notification(FNotifications.front()).NameKeptLongEnough()))
    FNotifications.insert(FNotifications.begin(), new TNotificationWidget(FWindow));
  std::rotate(FNotifications.begin(), FNotifications.begin() + 1, FNotifications.end());
  Notification(FNotifications.back()).Show(text, ++FAnnounced);
}

bool IsAnnouncement(const QObject& object) { return dynamic_cast<const TNotificationWidget*>(&object) != nullptr; }

const QWidget* LatestAnnouncement(const QWidget& window) {
  const TNotificationWidget* latest = nullptr;
  for (const QObject* child : window.children()) {
    const auto* notification = dynamic_cast<const TNotificationWidget*>(child);
    if (notification != nullptr && notification->Number() > 0 &&
        (latest == nullptr || notification->Number() > latest->Number()))
      latest = notification;
  }
  return latest;
}

QAccessibleInterface* NotificationAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<TNotificationWidget*>(object);
  return widget != nullptr ? new TNotificationAccessible(*widget) : nullptr;
}

}  // namespace Quorvane
