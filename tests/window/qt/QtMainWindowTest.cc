// The main window on the Qt backend, what Qt alone has of it: the window's
// frame hints and palette, the application's identity and icon, the log's
// and the status bar's widgets, and the bar's height in the desktop's font.
// The rest is MainWindowTest.cc's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/CounterDouble.h"
#include "tests/window/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }

class QtMainWindowTest : public testing::Test {
 protected:
  QWidget& Window() const { return QtWidget(*FForm); }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(QtMainWindowTest, WindowHasItsFrameHintsAndColours) {
  const Qt::WindowFlags flags = Window().windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  const QPalette system = QApplication::palette();
  EXPECT_EQ(Window().palette().color(QPalette::Window), system.color(QPalette::Button));  // clBtnFace
  EXPECT_EQ(Window().palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
}

// The desktop shows the title and the icon, and matches the window to its
// entry by the application id, the icon's name too.
TEST_F(QtMainWindowTest, ApplicationHasItsTitleIdAndIcon) {
  EXPECT_EQ(Text(QGuiApplication::applicationDisplayName()), "Quorvane");
  EXPECT_EQ(Text(QGuiApplication::desktopFileName()), "org.quorvane.Quorvane");
  EXPECT_EQ(Text(QCoreApplication::applicationName()), "org.quorvane.Quorvane");
  std::vector<int> sizes;
  for (const QSize& size : Window().windowIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sizes.push_back(size.width());
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
  // Drawn, not blank: the 16-pixel image has pixels of more than one colour.
  const QImage small = Window().windowIcon().pixmap(16, 16).toImage();
  EXPECT_NE(small.pixel(8, 8), small.pixel(0, 0));
}

TEST_F(QtMainWindowTest, MemoKeepsTheNewestLineInView) {
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  TMemoLines& lines = FForm->Memo1->Lines();
  auto& edit = FindWidget<QPlainTextEdit>(Window(), "Memo1");
  EXPECT_EQ(lines.Count(), 0);
  for (int i = 0; i < 200; ++i) lines.Add("Lap #" + std::to_string(i));
  EXPECT_EQ(lines.Count(), 200);
  EXPECT_EQ(edit.document()->blockCount(), 200);
  EXPECT_EQ(lines[0], "Lap #0");
  EXPECT_EQ(lines[199], "Lap #199");
  QScrollBar& bar = *edit.verticalScrollBar();
  EXPECT_GT(bar.maximum(), 0);
  EXPECT_EQ(bar.value(), bar.maximum());
  QTextCursor end(edit.document());
  end.movePosition(QTextCursor::End);
  EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect(end)));

  // Within an update the lines arrive without scrolling; its end shows the last.
  bar.setValue(0);
  {
    const TMemoLines::TUpdate outer(lines);
    {
      const TMemoLines::TUpdate inner(lines);
      for (int i = 200; i < 300; ++i) lines.Add("Lap #" + std::to_string(i));
    }
    EXPECT_EQ(lines.Count(), 300);
    EXPECT_EQ(lines[199], "Lap #199");
    EXPECT_EQ(lines[250], "Lap #250");
    EXPECT_EQ(edit.document()->blockCount(), 200);  // the new lines wait for the end
    EXPECT_EQ(bar.value(), 0);
  }
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(edit.document()->blockCount(), 300);
  EXPECT_EQ(lines.Count(), 300);
  EXPECT_EQ(lines[299], "Lap #299");

  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_TRUE(edit.toPlainText().isEmpty());
  lines.Add("Started");
  EXPECT_EQ(Text(edit.toPlainText()), "Started");
}

TEST_F(QtMainWindowTest, MemoIsReadOnlyYetSelectableAndCopyable) {
  auto& edit = FindWidget<QPlainTextEdit>(Window(), "Memo1");
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  FForm->Memo1->Lines().Add("Started");
  FForm->Memo1->Lines().Add("Stopped: 0");
  ASSERT_TRUE(ShowActive(Window()));
  edit.setFocus();
  QTest::keyClicks(&edit, "typed");
  EXPECT_EQ(Text(edit.toPlainText()), "Started\nStopped: 0");

  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(QApplication::clipboard()->text()), "Started\nStopped: 0");
  // Selecting by keys alone: the last line.
  QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Text(QApplication::clipboard()->text()), "Stopped: 0");
}

TEST_F(QtMainWindowTest, StatusBarIsOneEmptyPanelWithASizeGrip) {
  auto& bar = FindWidget<QStatusBar>(Window(), "StatusBar1");
  EXPECT_TRUE(bar.isSizeGripEnabled());
  EXPECT_NE(bar.findChild<QSizeGrip*>(), nullptr);
  EXPECT_EQ(bar.font(), QApplication::font("QStatusBar"));  // the system's, for status bars
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "");
  FForm->StatusBar1->SetSimpleText("Running...");
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "Running...");
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  const auto panels = bar.findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 1);
  EXPECT_TRUE(panels.front()->isVisible());
  EXPECT_EQ(Text(panels.front()->text()), "Running...");
}

// With the desktop's status-bar font at each common size, the bar shows its
// text whole: it takes the height that font needs, the window grows by what
// it grew, and the controls above keep their places. At the smallest it
// keeps the layout's 19 pixels.
TEST(QtStatusBarFontTest, TheBarGrowsWithTheDesktopsFontAndTheControlsAboveStay) {
  const QFont desktop = QApplication::font("QStatusBar");
  for (const int points : {9, 10, 11, 14}) {
    QFont font = desktop;
    font.setPointSize(points);
    QApplication::setFont(font, "QStatusBar");
    TCounterDouble counter(1193180);
    const std::unique_ptr<TFormMain> form = BuildFormMain();
    form->StatusBar1->SetSimpleText("Stopped. gjpqy");
    QWidget& window = QtWidget(*form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& bar = FindWidget<QStatusBar>(window, "StatusBar1");
    const auto panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 1);
    const QLabel& panel = *panels.front();
    // The panel's text has every row it asks for: no descender is cut.
    EXPECT_GE(panel.height(), panel.sizeHint().height()) << points << " pt";
    const int grown = bar.height() - 19;
    EXPECT_GE(grown, 0) << points << " pt";
    if (points == 9) {
      EXPECT_EQ(grown, 0);
    }
    EXPECT_EQ(window.height(), 333 + grown) << points << " pt";
    EXPECT_EQ(bar.geometry(), QRect(0, 314, 352, 19 + grown)) << points << " pt";
    EXPECT_EQ(FindWidget<QPlainTextEdit>(window, "Memo1").geometry(), QRect(40, 184, 273, 128)) << points << " pt";
    EXPECT_EQ(FindWidget<QLabel>(window, "Label3").geometry().topLeft(), QPoint(32, 88)) << points << " pt";
  }
  QApplication::setFont(desktop, "QStatusBar");
}

}  // namespace
}  // namespace Quorvane::Testing
