// The press benchmark's reference on Qt: a bare window of the main
// window's size that reads the counter in its own event handlers, at the
// moment each way of pressing marks (the mouse button and Space let go,
// Return and L going down, Alt held or not), and prints the count on
// standard output, as the probe prints the program's readings.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <time.h>

#include <cstdio>

namespace {

class TBareWindow final : public QWidget {
 public:
  TBareWindow() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_L || event->key() == Qt::Key_Return)) ReadCounter();
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!event->isAutoRepeat() && event->key() == Qt::Key_Space) ReadCounter();
  }
  void mouseReleaseEvent(QMouseEvent*) override { ReadCounter(); }

 private:
  // The program's counter on Linux: CLOCK_BOOTTIME in nanoseconds.
  static void ReadCounter() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
  }
};

}  // namespace

int main() {
  int argc = 1;
  char name[] = "quorvane-press-reference";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  TBareWindow window;
  window.setWindowTitle(QStringLiteral("Quorvane"));
  window.setGeometry(193, 141, 352, 333);
  window.show();
  return QApplication::exec();
}
