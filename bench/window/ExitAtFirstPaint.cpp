// Linked into the start-up benchmark's two programs only: ends the process
// as soon as its first window has been painted, so that the time from
// process start to exit is the time to the first painted window. It hooks
// in when the Qt application is created, so the program it is linked into
// runs unchanged and no user of the real program can ask for it.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdlib>

namespace {

class TFirstPaintExit final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      // Queued, so the paint of the children and the flush to the screen
      // that belong to this paint finish first.
      QMetaObject::invokeMethod(
          this, [] { std::_Exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
    }
    return false;
  }
};

void InstallFirstPaintExit() { qApp->installEventFilter(new TFirstPaintExit(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)
