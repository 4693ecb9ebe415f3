// A form window's announcements to assistive tools on the Qt backend. Qt
// 6.4 has no announcement of its own, and Orca leaves unspoken the changes
// a program makes away from the focus (a label's new name, a line inserted
// without typing); what it speaks at once, wherever the focus is, is a
// notification that is shown. So each announcement shows a notification
// object named by the text, and Orca says "notification" and the text,
// breaking off whatever it was saying: a newer result replaces an older
// one not yet spoken.
//
// Orca reads a notification's name when it handles the event that says it
// is showing, not when the event was sent: an object renamed for the next
// result before then would be read with that result twice. So each
// announcement takes a notification that has kept its name for a while,
// or a new one; results that come together are carried by objects of
// their own.
//
// The objects are widgets of the window that take no place, paint nothing
// and take no focus; the window leaves them out of the children it lists
// to assistive tools (QtForm.cpp), so that no reading of the window meets
// an old result. A new one is made ahead, once the window has painted what
// the command changed, so that the next result takes it at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace Quorvane {

class TAfterPaint;

class TQtAnnouncer {
 public:
  // Announces on behalf of the window, whose children the notifications are.
  explicit TQtAnnouncer(QWidget& window);
  ~TQtAnnouncer();

  void Announce(std::string_view text);

 private:
  // A notification that has shown no announcement: the one made ahead,
  // else a new one.
  QWidget* TakeNew();
  void MakeAhead();

  QWidget& FWindow;
  std::vector<QWidget*> FNotifications;      // the window's, the one shown longest ago first
  QWidget* FAhead = nullptr;                 // the window's, made ahead; nullptr until then
  std::unique_ptr<TAfterPaint> FAfterPaint;  // makes it
  std::uint64_t FAnnounced = 0;
};

// Whether the object is an announcer's notification.
bool IsAnnouncement(const QObject& object);

// The window's notification shown last; nullptr before any announcement.
const QWidget* LatestAnnouncement(const QWidget& window);

}  // namespace Quorvane
