// The main window as assistive tools such as screen readers meet it,
// through Qt's accessible interfaces: the roles, names and order of its
// parts, the buttons' actions, and the values a command leaves where a
// screen reader reads them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/FormBuilder.h"
#include "forms/StoredLayout.h"
#include "forms/qt/QtAnnouncer.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/SleepDouble.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/qt/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }

QAccessibleInterface& AccessibleOf(QObject& object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
  if (accessible == nullptr) throw std::runtime_error("no accessible interface");
  return *accessible;
}

std::string NameOf(QAccessibleInterface& accessible) { return Text(accessible.text(QAccessible::Name)); }

// The accessible child of the window that stands for the control of that name.
QAccessibleInterface& ChildNamed(QWidget& window, const std::string& name) {
  QAccessibleInterface& parent = AccessibleOf(window);
  for (int i = 0; i < parent.childCount(); ++i) {
    QAccessibleInterface* child = parent.child(i);
    if (child != nullptr && Text(child->object()->objectName()) == name) return *child;
  }
  throw std::runtime_error("no accessible child for " + name);
}

std::string LogText(QWidget& window) {
  QAccessibleTextInterface& text = *ChildNamed(window, "Memo1").textInterface();
  return Text(text.text(0, text.characterCount()));
}

class AccessibilityTest : public testing::Test {
 protected:
  QWidget& Window() const { return QtWidget(*FForm); }

  TCounterDouble FCounter{1193180};
  TSleepDouble FSleep{FCounter};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(AccessibilityTest, WindowIsAFrameWhoseControlsComeInReadingOrder) {
  // The program goes by its title, not the id that names its window class.
  QAccessibleInterface& application = AccessibleOf(*QCoreApplication::instance());
  EXPECT_EQ(application.role(), QAccessible::Application);
  EXPECT_EQ(NameOf(application), "Quorvane");

  QAccessibleInterface& window = AccessibleOf(Window());
  EXPECT_EQ(window.role(), QAccessible::Window);  // a frame to AT-SPI, not a filler
  EXPECT_EQ(NameOf(window), "Quorvane");

  struct TRow {
    const char* Control;
    QAccessible::Role Role;
    const char* Name;
  };
  const TRow rows[] = {
      {"Label4", QAccessible::Heading, "Quorvane"},
      {"Label1", QAccessible::StaticText, "Frequency / Hz = 1193180"},
      {"Label2", QAccessible::StaticText, "Tick / msec = 0.00083809651519469"},
      {"Label3", QAccessible::StaticText, "Elapsed Time / msec = 0"},
      {"btnStart", QAccessible::Button, "Start"},
      {"btnStop", QAccessible::Button, "Stop"},
      {"btnLap", QAccessible::Button, "Lap"},
      {"btnTest", QAccessible::Button, "Test"},
      {"btnClear", QAccessible::Button, "Clear"},
      {"btnExit", QAccessible::Button, "Exit"},
      {"Memo1", QAccessible::EditableText, "Log"},
      // Before any command its name says what it shows: no state word yet.
      {"StatusBar1", QAccessible::StatusBar, "Ready."},
  };
  ASSERT_EQ(window.childCount(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < window.childCount(); ++i) {
    const TRow& row = rows[i];
    QAccessibleInterface& child = *window.child(i);
    EXPECT_EQ(Text(child.object()->objectName()), row.Control) << "child " << i;
    EXPECT_EQ(child.role(), row.Role) << row.Control;
    EXPECT_EQ(NameOf(child), row.Name) << row.Control;
    EXPECT_EQ(window.indexOfChild(&child), i) << row.Control;
    EXPECT_EQ(child.parent(), &window) << row.Control;
  }
  for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
    EXPECT_TRUE(ChildNamed(Window(), label).state().readOnly) << label;

  // Tab visits the buttons and the log in that order too.
  std::vector<std::string> tabbed;
  QWidget* widget = &FindWidget<QWidget>(Window(), "btnStart");
  do {
    if (widget->focusPolicy() & Qt::TabFocus) tabbed.push_back(Text(widget->objectName()));
    widget = widget->nextInFocusChain();
  } while (widget != &FindWidget<QWidget>(Window(), "btnStart"));
  std::vector<std::string> focusable;
  for (const TRow& row : rows) {
    if (ChildNamed(Window(), row.Control).state().focusable) focusable.push_back(row.Control);
  }
  EXPECT_EQ(tabbed, focusable);
}

TEST_F(AccessibilityTest, LogIsAReadOnlyMultiLineTextWithItsWholeContent) {
  QAccessibleInterface& log = ChildNamed(Window(), "Memo1");
  EXPECT_TRUE(log.state().readOnly);
  EXPECT_TRUE(log.state().multiLine);
  ASSERT_NE(log.textInterface(), nullptr);
  EXPECT_EQ(LogText(Window()), "");
  for (int i = 0; i < 300; ++i) FForm->Memo1->Lines().Add("Lap #" + std::to_string(i));
  const std::string text = LogText(Window());
  EXPECT_EQ(text.rfind("Lap #0\nLap #1\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 17), "Lap #298\nLap #299");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 299);
}

// Pressed through their Press action, as a screen reader presses them, the
// buttons run their commands, as each announces; each names Alt and its
// access key.
TEST_F(AccessibilityTest, ButtonsPressThroughTheirActionAndNameTheirAccessKeys) {
  FCounter.SetStep(1193);
  struct TRow {
    const char* Control;
    const char* KeyBinding;
    const char* Announced;  // begins so, unlike the one before; nullptr: the window closes
  };
  const TRow rows[] = {{"btnStart", "Alt+S", "Started"},     {"btnLap", "Alt+L", "Lap: "},
                       {"btnStop", "Alt+P", "Stopped: "},    {"btnTest", "Alt+T", "Test End: "},
                       {"btnClear", "Alt+C", "Log cleared"}, {"btnExit", "Alt+X", nullptr}};
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Control);
    QAccessibleActionInterface& actions = *ChildNamed(Window(), row.Control).actionInterface();
    ASSERT_TRUE(actions.actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(actions.keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{row.KeyBinding});
    actions.doAction(QAccessibleActionInterface::pressAction());
    // The click comes with the event loop's next pass, no later, so that
    // the command marks the moment the tool asked.
    QCoreApplication::processEvents();
    if (row.Announced != nullptr) {
      EXPECT_EQ(Announcement(*FForm).rfind(row.Announced, 0), 0u) << Announcement(*FForm);
    }
  }
  EXPECT_FALSE(Window().isVisible());
}

// Where a screen reader finds what a command did without moving the focus:
// the new value in Label3's name, the status text in the status bar's name,
// the new line at the end of the log's text.
TEST_F(AccessibilityTest, CommandsLeaveTheirResultsWhereAScreenReaderReadsThem) {
  FCounter.Script({0, 2, 1193180});
  FForm->btnStart->Click();
  EXPECT_NE(FForm->Label3->Caption(), "Elapsed Time / msec = 0");
  EXPECT_EQ(NameOf(ChildNamed(Window(), "Label3")), FForm->Label3->Caption());
  EXPECT_EQ(NameOf(ChildNamed(Window(), "StatusBar1")), "Running...");
  EXPECT_EQ(LogText(Window()), "Started");
  FForm->btnStop->Click();
  EXPECT_EQ(NameOf(ChildNamed(Window(), "Label3")), "Elapsed Time / msec = 1000");
  EXPECT_EQ(NameOf(ChildNamed(Window(), "StatusBar1")), "Stopped.");
  EXPECT_EQ(LogText(Window()), "Started\nStopped: 1000");
  FForm->btnClear->Click();
  EXPECT_EQ(LogText(Window()), "");
}

// The notification shown last, which carries the newest result.
QAccessibleInterface* AnnouncementOf(QWidget& window) {
  const QWidget* latest = LatestAnnouncement(window);
  return latest != nullptr ? &AccessibleOf(const_cast<QWidget&>(*latest)) : nullptr;
}

// A command's result reaches a screen reader as a notification shown with
// the result for its name: Orca speaks one at once, wherever the focus is.
// It is no part of the window's tree, takes no focus and no place.
TEST_F(AccessibilityTest, ResultsAreShownAsANotificationOutsideTheTreeAndTheFocus) {
  FCounter.SetStep(1193);
  ASSERT_TRUE(ShowActive(Window()));
  QWidget& start = FindWidget<QWidget>(Window(), "btnStart");
  ASSERT_TRUE(start.hasFocus());
  for (TButton* button : {FForm->btnStart, FForm->btnLap, FForm->btnStop, FForm->btnClear}) {
    SCOPED_TRACE(button->Name());
    button->Click();
    QAccessibleInterface* notification = AnnouncementOf(Window());
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    const TMemoLines& log = FForm->Memo1->Lines();
    EXPECT_EQ(NameOf(*notification), log.Count() > 0 ? log[log.Count() - 1] : "Log cleared");
    EXPECT_FALSE(notification->state().invisible);
    EXPECT_FALSE(notification->state().focusable);
    EXPECT_TRUE(notification->rect().isEmpty());
    EXPECT_EQ(AccessibleOf(Window()).indexOfChild(notification), -1);
    EXPECT_TRUE(start.hasFocus());
  }
  QAccessibleInterface& window = AccessibleOf(Window());
  for (int i = 0; i < window.childCount(); ++i) EXPECT_NE(window.child(i)->role(), QAccessible::Notification) << i;
}

// Orca reads a notification's name when it comes to the event that showed
// it, maybe after later results: results that come together are each
// shown on an object of their own, which keeps its name; so are results
// with the event loop's pass between them, in which the window makes the
// next one's object ahead.
TEST_F(AccessibilityTest, ResultsThatComeTogetherKeepTheirOwnNotifications) {
  FCounter.SetStep(1193);
  ASSERT_TRUE(ShowActive(Window()));
  FForm->btnStart->Click();
  std::vector<std::pair<QWidget*, std::string>> shown;
  for (const bool loopBetween : {false, true}) {
    for (int i = 0; i < 10; ++i) {
      if (loopBetween) QCoreApplication::processEvents();
      FForm->btnLap->Click();
      const QWidget* latest = LatestAnnouncement(Window());
      ASSERT_NE(latest, nullptr);
      shown.emplace_back(const_cast<QWidget*>(latest), Text(latest->accessibleName()));
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].second, FForm->Memo1->Lines()[static_cast<int>(i) + 1]);
    EXPECT_EQ(Text(shown[i].first->accessibleName()), shown[i].second);  // never renamed since
    EXPECT_TRUE(shown[i].first->isVisible());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shown[i].first, shown[j].first) << j;
  }
}

// Each line of the log shown stands where the box shows it, one line
// height below the one before, within the box's view; a line scrolled out
// of view stands on no pixel, at a point two pixels clear of the window on
// the side of the view it left, so that a review of the window meets only the
// lines shown. A point on a line shown gives back its offset.
// What a reader gets for a range over the AT-SPI bus: Qt's bridge (6.4)
// joins the places of the characters from the range's start through the
// one at its end offset, leaving out those that stand nowhere.
QRect BridgeRangeExtents(QAccessibleTextInterface& text, int start, int end) {
  QRect extents = text.characterRect(start);
  for (int offset = start + 1; offset <= end; ++offset) extents |= text.characterRect(offset);
  return extents;
}

// Scrolled to the end, as after a command, to the middle, and to the top:
// each line's offsets run to the next line's start, and its text, without
// the line break, gives a range whose extents are the line's own row where
// it is shown, the break included, and no place in the window where it is
// not, whatever line is next to it.
TEST_F(AccessibilityTest, LogLinesReportTheirOwnPlacesAndHiddenLinesNone) {
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  constexpr int Lines = 200;
  for (int i = 0; i < Lines; ++i)
    FForm->Memo1->Lines().Add("Lap #" + std::to_string(i) + ": 100.0" + std::to_string(i));
  QAccessibleInterface& log = ChildNamed(Window(), "Memo1");
  EXPECT_EQ(log.childCount(), 0);  // no fillers for the viewport and the scroll bar's frame
  QAccessibleTextInterface& text = *log.textInterface();
  auto& memo = FindWidget<QPlainTextEdit>(Window(), "Memo1");
  const QRect shown(memo.viewport()->mapToGlobal(QPoint(0, 0)), memo.viewport()->size());
  const QRect window = AccessibleOf(Window()).rect();
  QScrollBar& scroll = *memo.verticalScrollBar();
  const struct {
    const char* Name;
    int Value;
  } places[] = {{"at the end", scroll.maximum()}, {"in the middle", scroll.maximum() / 2}, {"at the top", 0}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.Name);
    scroll.setValue(place.Value);
    std::vector<int> tops;  // of the lines shown
    int above = 0;
    int below = 0;
    int offset = 0;
    for (int i = 0; i < Lines; ++i) {
      SCOPED_TRACE(i);
      int start = -1;
      int end = -1;
      const QString line = text.textAtOffset(offset + 2, QAccessible::LineBoundary, &start, &end);
      EXPECT_EQ(Text(line), "Lap #" + std::to_string(i) + ": 100.0" + std::to_string(i));
      EXPECT_EQ(start, offset);
      EXPECT_EQ(end, start + static_cast<int>(line.size()) + (i + 1 < Lines ? 1 : 0)) << "the break in its offsets";
      const QRect first = text.characterRect(offset);
      const QRect row = BridgeRangeExtents(text, start, start + static_cast<int>(line.size()));
      if (shown.intersects(first)) {
        EXPECT_EQ(below, 0) << "a line shown below hidden ones";
        EXPECT_TRUE(shown.contains(row)) << "the line's range within the view";
        EXPECT_EQ(row.top(), first.top());
        EXPECT_EQ(row.height(), first.height()) << "its own row alone, the break included";
        tops.push_back(first.top());
        EXPECT_EQ(text.offsetAtPoint(first.center()), offset);
      } else {
        ++(tops.empty() ? above : below);
        EXPECT_EQ(row.size(), QSize(0, 0)) << "a hidden line's range stands on no pixel";
        EXPECT_FALSE(window.adjusted(-1, -1, 1, 1).contains(row.topLeft())) << "nor at the window's edge";
        EXPECT_EQ(row.y(), tops.empty() ? window.top() - 2 : window.bottom() + 3) << "on the side it left";
      }
      offset = end;
    }
    ASSERT_GE(tops.size(), 3u);
    EXPECT_EQ(above + below + static_cast<int>(tops.size()), Lines);
    EXPECT_EQ(above > 0, place.Value > 0);
    EXPECT_EQ(below > 0, place.Value < scroll.maximum());
    const int height = tops[1] - tops[0];
    EXPECT_GT(height, 0);
    for (std::size_t i = 2; i + 1 < tops.size(); ++i) EXPECT_EQ(tops[i] - tops[i - 1], height) << i;
  }
}

// The status bar is one object named by its state word, without the
// panel and size grip as children that would say it again; before any
// command, while it shows no text, its name says it is ready.
TEST_F(AccessibilityTest, StatusBarIsOneObjectNamedByItsStateWord) {
  QAccessibleInterface& bar = ChildNamed(Window(), "StatusBar1");
  EXPECT_EQ(bar.childCount(), 0);
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "");
  EXPECT_EQ(NameOf(bar), "Ready.");
  FForm->btnStart->Click();
  EXPECT_EQ(NameOf(bar), "Running...");
  FForm->btnStop->Click();
  EXPECT_EQ(NameOf(bar), "Stopped.");
}

// A form whose layout the test writes, to place its controls where it likes.
#define PLACES_FIELDS(FIELD) \
  FIELD(TLabel, Below)       \
  FIELD(TButton, RightOfTop) \
  FIELD(TLabel, LevelFirst)  \
  FIELD(TLabel, Top)         \
  FIELD(TLabel, LevelSecond)

class TPlacesForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  PLACES_FIELDS(QUORVANE_FIELD_MEMBER)
};
QUORVANE_PUBLISHING_CLASS_INFO(TPlacesForm, TForm, PLACES_FIELDS, QUORVANE_NO_METHODS);

// The reading order comes from the places alone: top to bottom, then left
// to right, and in the order of creation where two share their corner.
TEST(AccessibilityReadingOrder, FollowsThePlacesNotTheOrderOfCreation) {
  TPlacesForm form(nullptr);
  const std::string layout =
      "TPlacesForm Places {\n}\n"
      "TLabel Below {\n  Left = 0\n  Top = 90\n}\n"
      "TButton RightOfTop {\n  Left = 200\n  Top = 10\n  TabOrder = 0\n}\n"
      "TLabel LevelFirst {\n  Left = 30\n  Top = 50\n}\n"
      "TLabel Top {\n  Left = 100\n  Top = 10\n  Heading = true\n}\n"
      "TLabel LevelSecond {\n  Left = 30\n  Top = 50\n}\n";
  TFormBuilder::Build(form, TestApplication(), ParseStoredLayout(layout, "places layout"));
  QAccessibleInterface& window = AccessibleOf(QtWidget(form));
  std::vector<std::string> order;
  for (int i = 0; i < window.childCount(); ++i) order.push_back(Text(window.child(i)->object()->objectName()));
  EXPECT_EQ(order, (std::vector<std::string>{"Top", "RightOfTop", "LevelFirst", "LevelSecond", "Below"}));
  EXPECT_EQ(ChildNamed(QtWidget(form), "Top").role(), QAccessible::Heading);
  EXPECT_EQ(ChildNamed(QtWidget(form), "Below").role(), QAccessible::StaticText);
}

}  // namespace
}  // namespace Quorvane::Testing
