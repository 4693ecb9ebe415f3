// What the Qt backend does on X alone: Qt leaves unheeded a window of its
// own that another client of the X server destroys (as xdotool
// windowclose does), which X reports to the window's owner as a
// DestroyNotify. Elsewhere (Wayland, offscreen) no such event comes, and
// the watch stays silent.
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

namespace Quorvane {

// Calls destroyed when the window's X window is destroyed by another
// client, for as long as the watch lives.
class TX11DestroyWatch final : private QAbstractNativeEventFilter {
 public:
  TX11DestroyWatch(const QWidget& window, std::function<void()> destroyed);

 private:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  const QWidget& FWindow;
  std::function<void()> FDestroyed;
};

}  // namespace Quorvane
