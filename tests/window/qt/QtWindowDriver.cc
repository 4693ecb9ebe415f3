// The window driver on Qt: clicks and keys as QTest sends them to widgets.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>

#include "forms/Form.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/WindowTestSupport.h"

namespace Quorvane::Testing {

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void Click(TForm& form, std::string_view button) {
  FindWidget<QPushButton>(QtWidget(form), std::string(button)).click();
}

// The widget under the place takes the click, as the window system's would.
void ClickAt(TForm& form, int x, int y) {
  QWidget& window = QtWidget(form);
  QWidget* under = window.childAt(x, y);
  QWidget& target = under != nullptr ? *under : window;
  QTest::mouseClick(&target, Qt::LeftButton, {}, target.mapFrom(&window, QPoint(x, y)));
}

bool ShowActive(TForm& form) { return ShowActive(QtWidget(form)); }

void TypeAccessKey(char letter) {
  QTest::keyClick(QApplication::activeWindow(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

void Later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

void PressCloseBox(TForm& form) { QtWidget(form).close(); }

bool IsShown(TForm& form) { return QtWidget(form).isVisible(); }

std::string ShownText(TForm& form, std::string_view control) {
  return FindWidget<QPlainTextEdit>(QtWidget(form), std::string(control)).toPlainText().toStdString();
}

}  // namespace Quorvane::Testing
