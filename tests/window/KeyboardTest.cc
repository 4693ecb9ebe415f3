// What a keyboard user gets: Return and Enter press the focused button as
// Space does; while a button has the focus a letter alone presses the
// button whose access key it is, and Alt with the letter does so anywhere;
// the focus is drawn, on the first button from the start and on the log.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "tests/support/CounterDouble.h"
#include "tests/window/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

class KeyboardTest : public testing::Test {
 protected:
  // Shown as the program shows it, and active, so that keys reach it.
  void SetUp() override {
    FCounter.SetStep(1193);
    FForm->Show();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  QWidget& Window() const { return QtWidget(*FForm); }
  QWidget& Control(const char* name) const { return FindWidget<QWidget>(Window(), name); }
  int LineCount() const { return FForm->Memo1->Lines().Count(); }
  std::string LastLine() const { return LineCount() == 0 ? "" : FForm->Memo1->Lines()[LineCount() - 1]; }

  // The colour of the control's top edge, halfway along, as the window draws it now.
  QRgb TopEdge(const char* name) const {
    const QRect place = Control(name).geometry();
    return Window().grab().toImage().pixel(place.center().x(), place.top());
  }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButtonAsSpaceDoes) {
  struct TRow {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Button;
    const char* Line;  // logged when the key is let go; nullptr: nothing is
  };
  const TRow rows[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, "btnStart", "Started"},
      {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, "btnStart", "ReStarted"},
      {"Space", Qt::Key_Space, Qt::NoModifier, "btnStop", "Stopped: "},
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, "btnLap", nullptr},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto& button = FindWidget<QPushButton>(Window(), row.Button);
    button.setFocus();
    const int before = LineCount();
    QTest::keyPress(&button, row.Key, row.Modifiers);
    EXPECT_EQ(button.isDown(), row.Line != nullptr);
    EXPECT_EQ(LineCount(), before);
    QTest::keyRelease(&button, row.Key, row.Modifiers);
    EXPECT_FALSE(button.isDown());
    if (row.Line == nullptr) {
      EXPECT_EQ(LineCount(), before);
    } else {
      ASSERT_EQ(LineCount(), before + 1);
      EXPECT_EQ(LastLine().rfind(row.Line, 0), 0u) << LastLine();
    }
  }

  // Held down, Return repeats its key but presses the button once.
  auto& start = FindWidget<QPushButton>(Window(), "btnStart");
  start.setFocus();
  const int before = LineCount();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(&start, &press);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QCoreApplication::sendEvent(&start, &repeatedRelease);
    QCoreApplication::sendEvent(&start, &repeatedPress);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(&start, &release);
  EXPECT_EQ(LineCount(), before + 1);
}

TEST_F(KeyboardTest, ALetterAlonePressesTheButtonOfItsAccessKeyWhileAButtonHasTheFocus) {
  struct TRow {
    const char* Name;
    const char* Focus;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Line;  // how the new line begins; nullptr: none comes
  };
  const TRow rows[] = {
      {"S on Start presses Start", "btnStart", Qt::Key_S, Qt::NoModifier, "Started"},
      {"L on Start presses Lap", "btnStart", Qt::Key_L, Qt::NoModifier, "Lap: "},
      {"Shift+P on Exit presses Stop", "btnExit", Qt::Key_P, Qt::ShiftModifier, "Stopped: "},
      {"Ctrl+L is no access key", "btnStart", Qt::Key_L, Qt::ControlModifier, nullptr},
      {"Q is no button's access key", "btnStart", Qt::Key_Q, Qt::NoModifier, nullptr},
      {"S in the log is no key at all", "Memo1", Qt::Key_S, Qt::NoModifier, nullptr},
      {"Alt+S in the log presses Start", "Memo1", Qt::Key_S, Qt::AltModifier, "Started"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    QWidget& focus = Control(row.Focus);
    focus.setFocus();
    const int before = LineCount();
    QTest::keyClick(&focus, row.Key, row.Modifiers);
    if (row.Line == nullptr) {
      // A press would click within a tenth of a second, as a shortcut does.
      QTest::qWait(300);
      EXPECT_EQ(LineCount(), before);
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return LineCount() == before + 1; }));
      EXPECT_EQ(LastLine().rfind(row.Line, 0), 0u) << LastLine();
    }
    EXPECT_EQ(QApplication::focusWidget(), &focus);  // the key moves no focus
  }
  EXPECT_EQ(LineCount(), 4);
  EXPECT_EQ(FForm->Memo1->Lines()[0], "Started");  // nothing was typed into the log
}

TEST_F(KeyboardTest, FocusIsDrawnOnTheFirstButtonFromTheStartAndOnTheLog) {
  // No key has moved the focus yet, and Start, which has it, shows it.
  ASSERT_EQ(QApplication::focusWidget(), &Control("btnStart"));
  EXPECT_NE(TopEdge("btnStart"), TopEdge("btnStop"));
  QTest::keyClick(&Control("btnStart"), Qt::Key_Tab);
  EXPECT_NE(TopEdge("btnStop"), TopEdge("btnStart"));

  // The log's frame, whole, takes another colour with the focus.
  const QRgb unfocused = TopEdge("Memo1");
  for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &Control("Memo1"));
  const QImage window = Window().grab().toImage();
  const QRect log = Control("Memo1").geometry();
  const QRgb focused = window.pixel(log.center().x(), log.top());
  EXPECT_NE(focused, unfocused);
  EXPECT_NE(focused, window.pixel(log.center().x(), log.top() - 1));  // not the window's own colour
  EXPECT_EQ(window.pixel(log.center().x(), log.bottom()), focused);
  EXPECT_EQ(window.pixel(log.left(), log.center().y()), focused);
  EXPECT_EQ(window.pixel(log.right(), log.center().y()), focused);
}

}  // namespace
}  // namespace Quorvane::Testing
