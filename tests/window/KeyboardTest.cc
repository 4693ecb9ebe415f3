// What a keyboard user gets: Return and Enter press the focused button as
// the key goes down, Space as it is let go; while a button has the focus a
// letter alone presses the button whose access key it is, and Alt with the
// letter does so anywhere, both at once; every press counts, a held key
// once; the focus is drawn, on the first button from the start and on the log.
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

// Each way of pressing, and the moment it runs the command: Return, Enter,
// the access key with Alt or alone as the key goes down, Space and the mouse
// as they are let go. None waits for anything after that.
TEST_F(KeyboardTest, EachWayOfPressingRunsTheCommandAtTheMomentItMarks) {
  enum class TWay { Key, Mouse };
  struct TRow {
    const char* Name;
    const char* Focus;
    TWay Way;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool AtKeyDown;  // else when the key or the mouse button is let go
    const char* Line;
  };
  const TRow rows[] = {
      {"Return on Start", "btnStart", TWay::Key, Qt::Key_Return, Qt::NoModifier, true, "Started"},
      {"Enter on the keypad on Start", "btnStart", TWay::Key, Qt::Key_Enter, Qt::KeypadModifier, true, "ReStarted"},
      {"Alt+L in the log", "Memo1", TWay::Key, Qt::Key_L, Qt::AltModifier, true, "Lap: "},
      {"Alt+P on Stop itself", "btnStop", TWay::Key, Qt::Key_P, Qt::AltModifier, true, "Stopped: "},
      {"L alone on Start", "btnStart", TWay::Key, Qt::Key_L, Qt::NoModifier, true, "Lap: "},
      {"Shift+P on Exit", "btnExit", TWay::Key, Qt::Key_P, Qt::ShiftModifier, true, "Stopped: "},
      {"Space on Start", "btnStart", TWay::Key, Qt::Key_Space, Qt::NoModifier, false, "Started"},
      {"the mouse on Lap", "btnLap", TWay::Mouse, Qt::Key_unknown, Qt::NoModifier, false, "Lap: "},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    QWidget& focus = Control(row.Focus);
    focus.setFocus();
    const int before = LineCount();
    if (row.Way == TWay::Mouse) {
      QTest::mousePress(&focus, Qt::LeftButton);
    } else {
      QTest::keyPress(&focus, row.Key, row.Modifiers);
    }
    ASSERT_EQ(LineCount(), before + (row.AtKeyDown ? 1 : 0));
    if (row.Way == TWay::Mouse) {
      QTest::mouseRelease(&focus, Qt::LeftButton);
    } else {
      QTest::keyRelease(&focus, row.Key, row.Modifiers);
    }
    ASSERT_EQ(LineCount(), before + 1);
    EXPECT_EQ(LastLine().rfind(row.Line, 0), 0u) << LastLine();
    EXPECT_EQ(QApplication::focusWidget(), &focus);  // the press moves no focus
  }
  EXPECT_EQ(FForm->Memo1->Lines()[0], "Started");  // nothing was typed into the log
}

// Presses as fast as keys can come, before the window has handled any:
// each runs its command, and a key held down presses once however often
// it repeats.
TEST_F(KeyboardTest, EveryPressRunsItsCommandOnceAndAHeldKeyOnce) {
  struct TRow {
    const char* Name;
    const char* Focus;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
  };
  const TRow rows[] = {
      {"Alt+L", "Memo1", Qt::Key_L, Qt::AltModifier, "l"},
      {"L alone", "btnStart", Qt::Key_L, Qt::NoModifier, "l"},
      {"Return", "btnLap", Qt::Key_Return, Qt::NoModifier, "\r"},
      {"Space", "btnLap", Qt::Key_Space, Qt::NoModifier, " "},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    QWidget& focus = Control(row.Focus);
    focus.setFocus();
    const int before = LineCount();
    // Three presses queued as the window system queues them, then handled.
    const QString text = QString::fromLatin1(row.Text);
    for (int i = 0; i < 3; ++i) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(&focus, new QKeyEvent(type, row.Key, row.Modifiers, text));
    }
    if (row.Modifiers != Qt::NoModifier) {
      // Alt's presses go through the shortcut map, which QTest calls as the window system does.
      QCoreApplication::removePostedEvents(&focus, QEvent::KeyPress);
      QCoreApplication::removePostedEvents(&focus, QEvent::KeyRelease);
      for (int i = 0; i < 3; ++i) QTest::keyClick(&focus, row.Key, row.Modifiers);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(LineCount(), before + 3);

    // Held: one press, repeats while it is held, one release.
    const int held = LineCount();
    QTest::simulateEvent(&focus, true, row.Key, row.Modifiers, text, false);
    for (int i = 0; i < 5; ++i) {
      QTest::simulateEvent(&focus, false, row.Key, row.Modifiers, text, true);
      QTest::simulateEvent(&focus, true, row.Key, row.Modifiers, text, true);
    }
    QTest::simulateEvent(&focus, false, row.Key, row.Modifiers, text, false);
    EXPECT_EQ(LineCount(), held + 1);
  }
}

// Keys that press nothing change nothing: no line, no focus moved, and the
// next press still counts.
TEST_F(KeyboardTest, KeysThatAreNoPressChangeNothing) {
  struct TRow {
    const char* Name;
    const char* Focus;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
  };
  const TRow rows[] = {
      {"Alt alone", "btnStart", Qt::Key_Alt, Qt::NoModifier},
      {"Alt alone in the log", "Memo1", Qt::Key_Alt, Qt::NoModifier},
      {"Ctrl+Return", "btnLap", Qt::Key_Return, Qt::ControlModifier},
      {"Ctrl+L", "btnStart", Qt::Key_L, Qt::ControlModifier},
      {"Q, no button's access key", "btnStart", Qt::Key_Q, Qt::NoModifier},
      {"Alt+Q, no button's access key", "btnStart", Qt::Key_Q, Qt::AltModifier},
      {"S in the log", "Memo1", Qt::Key_S, Qt::NoModifier},
      {"Return in the log", "Memo1", Qt::Key_Return, Qt::NoModifier},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    QWidget& focus = Control(row.Focus);
    focus.setFocus();
    QTest::keyClick(&focus, row.Key, row.Modifiers);
    EXPECT_EQ(QApplication::focusWidget(), &focus);
  }
  // Long enough for a click that came late, as Qt's own shortcut clicks.
  QTest::qWait(300);
  EXPECT_EQ(LineCount(), 0);
  EXPECT_FALSE(FindWidget<QPushButton>(Window(), "btnStart").isDown());
  QTest::keyClick(&Control("btnStart"), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "Started");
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
