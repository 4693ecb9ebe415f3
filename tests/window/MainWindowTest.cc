// The main window as the program builds it from its stored layout: what a
// person sees (texts, places, fonts, keys, focus) and how it follows a resize.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CounterDouble.h"
#include "tests/window/WindowTestSupport.h"
#include "text/DecimalSeparator.h"

namespace Quorvane::Testing {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }

std::string AccessibleName(QWidget& widget) {
  return Text(QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name));
}

class MainWindowTest : public testing::Test {
 protected:
  QWidget& Window() const { return QtWidget(*FForm); }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST(MainWindowLabels, ShowTheCounterThroughTheValueText) {
  struct TRow {
    const char* Name;
    bool Available;
    int64_t Frequency;  // or what the failed query leaves
    const char* Label1;
    const char* Label2;
  };
  const TRow rows[] = {
      {"counter at 1193180 counts/s", true, 1193180, "Frequency / Hz = 1193180", "Tick / msec = 0.00083809651519469"},
      // The layout stores Frequency 1193180 and Tick 0.00083809651519469; they change nothing.
      {"counter at 10 MHz", true, 10000000, "Frequency / Hz = 10000000", "Tick / msec = 0.0001"},
      {"no counter, query leaving 0", false, 0, "Frequency / Hz = 0", "Tick / msec = 0"},
      {"no counter, query leaving 3579545", false, 3579545, "Frequency / Hz = 3579545", "Tick / msec = 0"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const auto counter = row.Available ? std::make_unique<TCounterDouble>(row.Frequency)
                                       : std::make_unique<TCounterDouble>(TCounterDouble::Missing, row.Frequency);
    const auto form = BuildFormMain();
    EXPECT_EQ(Text(FindWidget<QLabel>(QtWidget(*form), "Label1").text()), row.Label1);
    EXPECT_EQ(Text(FindWidget<QLabel>(QtWidget(*form), "Label2").text()), row.Label2);
    EXPECT_EQ(Text(FindWidget<QLabel>(QtWidget(*form), "Label3").text()), "Elapsed Time / msec = 0");
    EXPECT_EQ(form->QuorvaneTimer->Frequency(), row.Frequency);
  }
}

TEST_F(MainWindowTest, WindowHasItsStoredSettings) {
  EXPECT_EQ(Text(Window().windowTitle()), "Quorvane");
  EXPECT_EQ(Window().pos(), QPoint(193, 141));
  // Outer 360 x 360 with a 4-pixel frame and a 23-pixel caption.
  EXPECT_EQ(Window().size(), QSize(352, 333));
  EXPECT_EQ(FForm->Width(), 360);
  EXPECT_EQ(FForm->Height(), 360);
  EXPECT_EQ(Window().minimumWidth(), 352);
  EXPECT_EQ(Window().maximumWidth(), 352);
  EXPECT_LT(Window().minimumHeight(), 333);
  EXPECT_GT(Window().maximumHeight(), 333);
  const Qt::WindowFlags flags = Window().windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  const QPalette system = QApplication::palette();
  EXPECT_EQ(Window().palette().color(QPalette::Window), system.color(QPalette::Button));  // clBtnFace
  EXPECT_EQ(Window().palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
  EXPECT_EQ(Text(Window().font().family()), "Arial");
  EXPECT_EQ(Window().font().pixelSize(), 12);
  EXPECT_FALSE(Window().font().bold());
}

// The desktop shows the title and the icon, and matches the window to its
// entry by the application id, the icon's name too.
TEST_F(MainWindowTest, ApplicationHasItsTitleIdAndIcon) {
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

TEST_F(MainWindowTest, ComponentsAreTheFormsInStoredOrder) {
  const std::vector<std::string> stored = {"Label1",     "Label2",   "Label3",       "Label4",   "btnLap",
                                           "btnExit",    "Memo1",    "btnTest",      "btnStart", "btnStop",
                                           "StatusBar1", "btnClear", "QuorvaneTimer"};
  std::vector<std::string> names;
  for (TComponent* component : FForm->Components()) {
    names.push_back(component->Name());
    EXPECT_EQ(component->Owner(), FForm.get());
    if (component->ClassType().InheritsFrom(TControl::ClassInfo)) {
      EXPECT_EQ(QtWidget(static_cast<TControl&>(*component)).parentWidget(), &Window()) << component->Name();
    }
  }
  EXPECT_EQ(names, stored);
  const std::map<std::string, const TComponent*> fields = {{"QuorvaneTimer", FForm->QuorvaneTimer},
                                                           {"Label1", FForm->Label1},
                                                           {"Label2", FForm->Label2},
                                                           {"Label3", FForm->Label3},
                                                           {"Label4", FForm->Label4},
                                                           {"btnStart", FForm->btnStart},
                                                           {"btnStop", FForm->btnStop},
                                                           {"btnLap", FForm->btnLap},
                                                           {"btnTest", FForm->btnTest},
                                                           {"btnClear", FForm->btnClear},
                                                           {"btnExit", FForm->btnExit},
                                                           {"Memo1", FForm->Memo1},
                                                           {"StatusBar1", FForm->StatusBar1}};
  for (const auto& [name, component] : fields) EXPECT_EQ(component, FForm->FindComponent(name)) << name;
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  struct TRow {
    const char* Name;
    QRect Place;
  };
  const TRow rows[] = {
      {"btnStart", {56, 120, 75, 25}}, {"btnStop", {144, 120, 75, 25}},   {"btnLap", {232, 120, 75, 25}},
      {"btnTest", {56, 152, 75, 25}},  {"btnClear", {144, 152, 75, 25}},  {"btnExit", {232, 152, 75, 25}},
      {"Memo1", {40, 184, 273, 128}},  {"StatusBar1", {0, 314, 352, 19}},
  };
  for (const TRow& row : rows) EXPECT_EQ(FindWidget<QWidget>(Window(), row.Name).geometry(), row.Place) << row.Name;
  // Labels size themselves to their text (see below); their places are stored.
  const std::map<std::string, QPoint> labels = {
      {"Label1", {32, 40}}, {"Label2", {32, 64}}, {"Label3", {32, 88}}, {"Label4", {16, 8}}};
  for (const auto& [name, place] : labels) EXPECT_EQ(FindWidget<QLabel>(Window(), name).pos(), place) << name;

  const QRect memo = FindWidget<QWidget>(Window(), "Memo1").geometry();
  const QRect statusBar = FindWidget<QWidget>(Window(), "StatusBar1").geometry();
  EXPECT_EQ(statusBar.top() - (memo.bottom() + 1), 2);
  EXPECT_EQ(statusBar.bottom() + 1, Window().height());
}

TEST_F(MainWindowTest, CaptionsFontsAndAccessKeysAreTheStoredOnes) {
  struct TButtonRow {
    const char* Name;
    const char* Caption;
    const char* AccessibleName;  // the caption without its "&"
    QKeySequence AccessKey;
  };
  const TButtonRow buttons[] = {
      {"btnStart", "&Start", "Start", QKeySequence(Qt::ALT | Qt::Key_S)},
      {"btnStop", "Sto&p", "Stop", QKeySequence(Qt::ALT | Qt::Key_P)},
      {"btnLap", "&Lap", "Lap", QKeySequence(Qt::ALT | Qt::Key_L)},
      {"btnTest", "&Test", "Test", QKeySequence(Qt::ALT | Qt::Key_T)},
      {"btnClear", "&Clear", "Clear", QKeySequence(Qt::ALT | Qt::Key_C)},
      {"btnExit", "E&xit", "Exit", QKeySequence(Qt::ALT | Qt::Key_X)},
  };
  for (const TButtonRow& row : buttons) {
    auto& button = FindWidget<QPushButton>(Window(), row.Name);
    EXPECT_EQ(Text(button.text()), row.Caption);
    EXPECT_EQ(AccessibleName(button), row.AccessibleName);
    EXPECT_EQ(button.shortcut(), row.AccessKey) << row.Name;
  }
  EXPECT_EQ(Text(FindWidget<QLabel>(Window(), "Label4").text()), "Quorvane");
  for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
    auto& label = FindWidget<QLabel>(Window(), name);
    EXPECT_EQ(AccessibleName(label), Text(label.text()));
  }

  struct TFontRow {
    const char* Name;
    const char* Family;
    int PixelSize;
    bool Bold;
  };
  const TFontRow fonts[] = {
      {"Label1", "Arial", 12, false},  {"Label2", "Arial", 12, false},      {"Label3", "Arial", 12, false},
      {"Label4", "Arial", 16, true},   {"btnStart", "Arial", 12, false},    {"btnStop", "Arial", 12, false},
      {"btnLap", "Arial", 12, false},  {"btnTest", "Arial", 12, false},     {"btnClear", "Arial", 12, false},
      {"btnExit", "Arial", 12, false}, {"Memo1", "Courier New", 12, false},
  };
  for (const TFontRow& row : fonts) {
    const QFont font = FindWidget<QWidget>(Window(), row.Name).font();
    EXPECT_EQ(Text(font.family()), row.Family) << row.Name;
    EXPECT_EQ(font.pixelSize(), row.PixelSize) << row.Name;
    EXPECT_EQ(QFontInfo(font).pixelSize(), row.PixelSize) << row.Name << ": the face drawn is another size";
    EXPECT_EQ(font.bold(), row.Bold) << row.Name;
  }
  EXPECT_TRUE(QFontInfo(FindWidget<QWidget>(Window(), "Memo1").font()).fixedPitch());
  EXPECT_EQ(FindWidget<QWidget>(Window(), "StatusBar1").font(), QApplication::font("QStatusBar"));
}

TEST_F(MainWindowTest, LabelsSizeThemselvesToTheirText) {
  for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
    const auto& label = FindWidget<QLabel>(Window(), name);
    EXPECT_EQ(label.size(), label.sizeHint()) << name;
    EXPECT_GE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text())) << name;
  }
  const auto& label1 = FindWidget<QLabel>(Window(), "Label1");
  EXPECT_GT(label1.width(), 38);  // wider than stored: "Frequency / Hz = 1193180"

  const std::string longText = "Elapsed Time / msec = 123456789012345 and then some more text";
  FForm->Label3->SetCaption(longText);
  const auto& label3 = FindWidget<QLabel>(Window(), "Label3");
  EXPECT_EQ(Text(label3.text()), longText);
  EXPECT_EQ(label3.pos(), QPoint(32, 88));
  EXPECT_GE(label3.width(), QFontMetrics(label3.font()).horizontalAdvance(label3.text()));
  EXPECT_GT(label3.width(), label1.width());
}

TEST_F(MainWindowTest, ResizingTheHeightMovesOnlyTheMemoBottomAndTheStatusBar) {
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  std::map<std::string, QRect> before;
  for (TComponent* component : FForm->Components()) {
    if (component->ClassType().InheritsFrom(TControl::ClassInfo))
      before[component->Name()] = QtWidget(static_cast<TControl&>(*component)).geometry();
  }
  for (const int change : {100, -60, 0}) {
    SCOPED_TRACE(change);
    Window().resize(500, 333 + change);  // wider too: the width stays fixed
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().size(), QSize(352, 333 + change));
    EXPECT_EQ(FForm->Width(), 360);
    EXPECT_EQ(FForm->Height(), 360 + change);
    for (const auto& [name, place] : before) {
      QRect expected = place;
      if (name == "Memo1") expected.setHeight(place.height() + change);
      if (name == "StatusBar1") expected.translate(0, change);
      EXPECT_EQ(FindWidget<QWidget>(Window(), name).geometry(), expected) << name;
    }
  }
}

TEST_F(MainWindowTest, TabWalksStartToExitThenTheMemo) {
  ASSERT_TRUE(ShowActive(Window()));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(Text(QApplication::focusWidget()->objectName()), "btnStart");
  for (const char* next : {"btnStop", "btnLap", "btnTest", "btnClear", "btnExit", "Memo1", "btnStart"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(Text(QApplication::focusWidget()->objectName()), next);
  }
}

TEST_F(MainWindowTest, MemoKeepsTheNewestLineInView) {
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

TEST_F(MainWindowTest, MemoIsReadOnlyYetSelectableAndCopyable) {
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

TEST_F(MainWindowTest, StatusBarIsOneEmptyPanelWithASizeGrip) {
  auto& bar = FindWidget<QStatusBar>(Window(), "StatusBar1");
  EXPECT_TRUE(bar.isSizeGripEnabled());
  EXPECT_NE(bar.findChild<QSizeGrip*>(), nullptr);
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

TEST_F(MainWindowTest, SettingsChangeNoticeReloadsTheSeparator) {
  TestRegionalSettings().SetUserDefaultSymbol(",");
  TestApplication().SettingsChanged();
  EXPECT_EQ(DecimalSeparator(), ',');
  const auto form = BuildFormMain();
  EXPECT_EQ(Text(FindWidget<QLabel>(QtWidget(*form), "Label2").text()), "Tick / msec = 0,00083809651519469");
  TestRegionalSettings().SetUserDefaultSymbol(".");
  TestApplication().SettingsChanged();
  EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace Quorvane::Testing
