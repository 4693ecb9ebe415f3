#include "forms/qt/QtAnnouncer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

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

  // Made ahead of its announcement: polished now, not as it is first
  // shown; and shown now where no assistive tool is active. Qt then tells
  // no tool of any object, so none can hear it show with no name, and one
  // that starts later hears only of notifications shown after.
  void Prepare() {
    ensurePolished();
    if (!QAccessible::isActive()) show();
  }

  // Shown again, it tells assistive tools that it is showing, with its new
  // name. Shown already while no tool is active, it only takes the name.
  void Show(std::string_view text, std::uint64_t number) {
    const bool toldTools = !isVisible() || QAccessible::isActive();
    if (toldTools) hide();
    setAccessibleName(QStringFromText(text));
    FShown = TClock::now();
    FNumber = number;
    if (toldTools) show();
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

// Runs a task once the window has painted: Qt posts a window's paint at the
// low priority, and this, posted after it at the same, comes after it. One
// request stands at a time.
class TAfterPaint final : public QObject {
 public:
  explicit TAfterPaint(std::function<void()> task) : FTask(std::move(task)) {}

  void Request() {
    if (FRequested) return;
    FRequested = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
  }

 protected:
  void customEvent(QEvent*) override {
    FRequested = false;
    FTask();
  }

 private:
  std::function<void()> FTask;
  bool FRequested = false;
};

TQtAnnouncer::TQtAnnouncer(QWidget& window)
    : FWindow(window), FAfterPaint(std::make_unique<TAfterPaint>([this] { MakeAhead(); })) {}

TQtAnnouncer::~TQtAnnouncer() = default;

void TQtAnnouncer::Announce(std::string_view text) {
  if (FNotifications.size() < MostNotifications &&
      (FNotifications.empty() || !Notification(FNotifications.front()).NameKeptLongEnough()))
    FNotifications.insert(FNotifications.begin(), TakeNew());
  std::rotate(FNotifications.begin(), FNotifications.begin() + 1, FNotifications.end());
  Notification(FNotifications.back()).Show(text, ++FAnnounced);
  FAfterPaint->Request();
}

QWidget* TQtAnnouncer::TakeNew() {
  return FAhead != nullptr ? std::exchange(FAhead, nullptr) : new TNotificationWidget(FWindow);
}

// Made ahead only while a new one may be needed: a window that has made
// the most reuses its own.
void TQtAnnouncer::MakeAhead() {
  if (FAhead != nullptr || FNotifications.size() >= MostNotifications) return;
  auto* notification = new TNotificationWidget(FWindow);
  notification->Prepare();
  FAhead = notification;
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
