/*
 * A filter on the application's native events compares each xcb event's type and window with the
 * watched widget's, and runs the callback on a match.
 */
#include "forms/qt/QtX11.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xproto.h>

#include <cstdint>
#include <utility>

namespace Quorvane {

TX11DestroyWatch::TX11DestroyWatch(const QWidget& window, std::function<void()> destroyed)
    : FWindow(window), FDestroyed(std::move(destroyed)) {
  // The application object must exist by now; the filter's base class unregisters it on
  // destruction.
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TX11DestroyWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || FWindow.internalWinId() == 0) return false;
  const auto& event = *static_cast<const xcb_generic_event_t*>(message);
  constexpr std::uint8_t SentByAClient = 0x80;  // the bit SendEvent sets, which X itself never does
  // A DestroyNotify sent by a client arrives as 0x91; without the top bit it is 17 and matches
  // too.
  if ((event.response_type & ~SentByAClient) != XCB_DESTROY_NOTIFY ||
      reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window != FWindow.internalWinId())
    return false;
  FDestroyed();
  // False even on a match, so Qt still handles the event.
  return false;
}

}  // namespace Quorvane
