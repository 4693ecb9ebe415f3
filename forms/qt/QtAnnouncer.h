// A form window's announcements to assistive tools on the Qt backend. Qt
// 6.4 has no announcement of its own, and Orca leaves unspoken the changes
// a program makes away from the focus (a label's new name, a line inserted
// without typing); what it speaks at once, wherever the focus is, is a
// notification that is shown. So each announcement shows one notification
// object again, named by the text, and Orca says "notification" and the
// text, breaking off whatever it was saying: a newer result replaces an
// older one not yet spoken.
//
// The object is a widget of the window that takes no place, paints
// nothing and takes no focus; the window leaves it out of the children it
// lists to assistive tools (QtForm.cpp), so that no reading of the window
// meets an old result.
#pragma once

#include <string_view>

class QObject;
class QWidget;

namespace Quorvane {

class TQtAnnouncer {
 public:
  // Announces on behalf of the window, whose child the notification is.
  explicit TQtAnnouncer(QWidget& window);

  void Announce(std::string_view text);

 private:
  QWidget* FNotification;  // the window's
};

// Whether the object is an announcer's notification.
bool IsAnnouncement(const QObject& object);

}  // namespace Quorvane
