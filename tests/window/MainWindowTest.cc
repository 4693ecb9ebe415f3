// The main window as the program builds it from its stored layout, on the
// backend of this build: what a person sees (places, texts, fonts, access
// keys, focus), how it follows a resize, and how its buttons take keys and
// the mouse, read from the native controls through the window driver. What
// one backend alone has is in its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "text/DecimalSeparator.h"

namespace Quorvane::Testing {
namespace {

// The number of lines a memo shows.
int LineCount(const std::string& shown) {
  return shown.empty() ? 0 : static_cast<int>(std::count(shown.begin(), shown.end(), '\n')) + 1;
}

// The window's client area at the stored size: 360 x 360 outside, in the frame.
constexpr int ClientWidth = 352;
constexpr int ClientHeight = 333;

class MainWindowTest : public testing::Test {
 protected:
  TForm& Form() const { return *FForm; }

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
    EXPECT_EQ(ShownText(*form, "Label1"), row.Label1);
    EXPECT_EQ(ShownText(*form, "Label2"), row.Label2);
    EXPECT_EQ(ShownText(*form, "Label3"), "Elapsed Time / msec = 0");
    EXPECT_EQ(form->QuorvaneTimer->Frequency(), row.Frequency);
  }
}

TEST_F(MainWindowTest, WindowHasItsStoredPlaceSizeAndFont) {
  EXPECT_EQ(WindowCaption(Form()), "Quorvane");
  EXPECT_EQ(WindowPlace(Form()), (TPlace{193, 141, ClientWidth, ClientHeight}));
  EXPECT_EQ(FForm->Width(), 360);
  EXPECT_EQ(FForm->Height(), 360);
  // The width is held, the height is free.
  const TSizeLimits limits = ClientLimits(Form());
  EXPECT_EQ(limits.MinWidth, ClientWidth);
  EXPECT_EQ(limits.MaxWidth, ClientWidth);
  EXPECT_LT(limits.MinHeight, ClientHeight);
  EXPECT_GT(limits.MaxHeight, ClientHeight);
  const TShownFont font = WindowFont(Form());
  EXPECT_EQ(font.Face, "Arial");
  EXPECT_EQ(font.Height, 12);
  EXPECT_FALSE(font.Bold);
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
      EXPECT_TRUE(StandsOnTheWindow(Form(), component->Name())) << component->Name();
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
  const std::map<std::string, TPlace> places = {
      {"btnStart", {56, 120, 75, 25}}, {"btnStop", {144, 120, 75, 25}},   {"btnLap", {232, 120, 75, 25}},
      {"btnTest", {56, 152, 75, 25}},  {"btnClear", {144, 152, 75, 25}},  {"btnExit", {232, 152, 75, 25}},
      {"Memo1", {40, 184, 273, 128}},  {"StatusBar1", {0, 314, 352, 19}},
  };
  for (const auto& [name, place] : places) EXPECT_EQ(PlaceOf(Form(), name), place) << name;

  const TPlace memo = PlaceOf(Form(), "Memo1");
  const TPlace statusBar = PlaceOf(Form(), "StatusBar1");
  EXPECT_EQ(statusBar.Top - (memo.Top + memo.Height), 2);
  EXPECT_EQ(statusBar.Top + statusBar.Height, ClientHeight);
}

// From its stored corner, each label takes the size of its text in its
// font: as wide as the text, or a few pixels wider where the renderer draws
// the glyphs' ink past the width it reports (Win32LabelInkTest.cc).
TEST_F(MainWindowTest, LabelsSizeThemselvesToTheirText) {
  auto sizedToItsText = [this](const std::string& name, int left, int top) {
    const TTextSize text = TextSize(Form(), name);
    const TPlace place = PlaceOf(Form(), name);
    EXPECT_EQ((TPlace{place.Left, place.Top, 0, place.Height}), (TPlace{left, top, 0, text.Height})) << name;
    EXPECT_GE(place.Width, text.Width) << name;
    EXPECT_LE(place.Width, text.Width + text.Height / 2) << name;
  };
  sizedToItsText("Label1", 32, 40);
  sizedToItsText("Label2", 32, 64);
  sizedToItsText("Label3", 32, 88);
  sizedToItsText("Label4", 16, 8);
  EXPECT_GT(PlaceOf(Form(), "Label1").Width, 38);  // wider than stored: "Frequency / Hz = 1193180"

  const std::string longText = "Elapsed Time / msec = 123456789012345 and then some more text";
  FForm->Label3->SetCaption(longText);
  EXPECT_EQ(ShownText(Form(), "Label3"), longText);
  sizedToItsText("Label3", 32, 88);
  EXPECT_GT(PlaceOf(Form(), "Label3").Width, PlaceOf(Form(), "Label1").Width);
}

TEST_F(MainWindowTest, TextsAccessKeysAndNamesAreTheStoredOnes) {
  struct TRow {
    const char* Name;
    const char* Text;
    char AccessKey;
    const char* AccessibleName;  // a button's is its caption without the "&"
  };
  const TRow rows[] = {
      {"Label1", "Frequency / Hz = 1193180", '\0', "Frequency / Hz = 1193180"},
      {"Label2", "Tick / msec = 0.00083809651519469", '\0', "Tick / msec = 0.00083809651519469"},
      {"Label3", "Elapsed Time / msec = 0", '\0', "Elapsed Time / msec = 0"},
      {"Label4", "Quorvane", '\0', "Quorvane"},
      {"btnStart", "&Start", 's', "Start"},
      {"btnStop", "Sto&p", 'p', "Stop"},
      {"btnLap", "&Lap", 'l', "Lap"},
      {"btnTest", "&Test", 't', "Test"},
      {"btnClear", "&Clear", 'c', "Clear"},
      {"btnExit", "E&xit", 'x', "Exit"},
  };
  for (const TRow& row : rows) {
    EXPECT_EQ(ShownText(Form(), row.Name), row.Text) << row.Name;
    EXPECT_EQ(AccessKey(Form(), row.Name), row.AccessKey) << row.Name;
    EXPECT_EQ(AccessibleName(Form(), row.Name), row.AccessibleName) << row.Name;
  }
  EXPECT_EQ(ShownText(Form(), "Memo1"), "");

  // A label shows an "&" as it is, and takes no access key from it.
  for (TLabel* label : {FForm->Label1, FForm->Label2, FForm->Label3, FForm->Label4}) {
    label->SetCaption("Here & there");
    EXPECT_EQ(ShownText(Form(), label->Name()), "Here & there") << label->Name();
    EXPECT_EQ(AccessKey(Form(), label->Name()), '\0') << label->Name();
  }
}

TEST_F(MainWindowTest, FontsAreTheStoredOnes) {
  struct TRow {
    const char* Name;
    const char* Face;
    int Height;
    bool Bold;
  };
  const TRow rows[] = {
      {"Label1", "Arial", 12, false},  {"Label2", "Arial", 12, false},      {"Label3", "Arial", 12, false},
      {"Label4", "Arial", 16, true},   {"btnStart", "Arial", 12, false},    {"btnStop", "Arial", 12, false},
      {"btnLap", "Arial", 12, false},  {"btnTest", "Arial", 12, false},     {"btnClear", "Arial", 12, false},
      {"btnExit", "Arial", 12, false}, {"Memo1", "Courier New", 12, false},
  };
  // Where a face is missing (under Wine, or on a Linux desktop), the system
  // draws one of the same metrics instead.
  const std::map<std::string, std::string> sameMetrics = {{"Arial", "Liberation Sans"},
                                                          {"Courier New", "Liberation Mono"}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TShownFont font = FontOf(Form(), row.Name);
    EXPECT_EQ(font.Face, row.Face);
    EXPECT_EQ(font.Height, row.Height);
    EXPECT_EQ(font.Bold, row.Bold);
    EXPECT_TRUE(font.DrawnFace == row.Face || font.DrawnFace == sameMetrics.at(row.Face)) << font.DrawnFace;
    // The face drawn is that size, as its rounding of ascent and descent gives it.
    EXPECT_LE(std::abs(font.DrawnHeight - row.Height), 1) << font.DrawnHeight;
    EXPECT_EQ(font.FixedPitch, std::string(row.Face) == "Courier New");
  }
  // The status bar keeps the system's font: none of the layout's.
  EXPECT_NE(FontOf(Form(), "StatusBar1").Face, "Arial");
}

TEST_F(MainWindowTest, ResizingTheHeightMovesOnlyTheMemoBottomAndTheStatusBar) {
  FForm->Show();
  ASSERT_TRUE(WaitUntil([this] { return IsShown(Form()); }));
  std::map<std::string, TPlace> before;
  for (TComponent* component : FForm->Components()) {
    if (component->ClassType().InheritsFrom(TControl::ClassInfo))
      before[component->Name()] = PlaceOf(Form(), component->Name());
  }
  for (const int change : {100, -60, 0}) {
    SCOPED_TRACE(change);
    ResizeClientArea(Form(), ClientWidth + 150, ClientHeight + change);  // wider too: the width stays
    const TPlace window = WindowPlace(Form());
    EXPECT_EQ(window.Width, ClientWidth);
    EXPECT_EQ(window.Height, ClientHeight + change);
    EXPECT_EQ(FForm->Width(), 360);
    EXPECT_EQ(FForm->Height(), 360 + change);
    for (const auto& [name, place] : before) {
      TPlace expected = place;
      if (name == "Memo1") expected.Height += change;
      if (name == "StatusBar1") expected.Top += change;
      EXPECT_EQ(PlaceOf(Form(), name), expected) << name;
    }
  }
}

TEST_F(MainWindowTest, TabAndShiftTabWalkStartToExitThenTheMemo) {
  ASSERT_TRUE(ShowActive(Form()));
  EXPECT_TRUE(WaitUntil([this] { return FocusedControl(Form()) == "btnStart"; })) << FocusedControl(Form());
  for (const char* next : {"btnStop", "btnLap", "btnTest", "btnClear", "btnExit", "Memo1", "btnStart"}) {
    TypeTab();
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(Form()) == next; }))
        << next << ", not " << FocusedControl(Form());
  }
  for (const char* previous : {"Memo1", "btnExit"}) {
    TypeTab(true);
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(Form()) == previous; }))
        << previous << ", not " << FocusedControl(Form());
  }
}

TEST_F(MainWindowTest, LogKeepsTheNewestLineInView) {
  ASSERT_TRUE(ShowActive(Form()));
  TMemoLines& lines = FForm->Memo1->Lines();
  EXPECT_EQ(lines.Count(), 0);
  for (int i = 0; i < 200; ++i) lines.Add("Lap #" + std::to_string(i));
  EXPECT_EQ(lines.Count(), 200);
  EXPECT_EQ(LineCount(ShownText(Form(), "Memo1")), 200);
  EXPECT_EQ(lines[0], "Lap #0");
  EXPECT_EQ(lines[199], "Lap #199");
  // The last line is the last one the box shows, on its bottom row.
  const TLinesInView full = LinesInView(Form(), "Memo1");
  EXPECT_GT(full.Rows, 4);
  EXPECT_EQ(full.First + full.Rows, 200) << full.First << " + " << full.Rows;

  // Within an update the lines arrive without showing or scrolling; its end shows the last.
  ScrollToTop(Form(), "Memo1");
  {
    const TMemoLines::TUpdate outer(lines);
    {
      const TMemoLines::TUpdate inner(lines);
      for (int i = 200; i < 300; ++i) lines.Add("Lap #" + std::to_string(i));
    }
    EXPECT_EQ(lines.Count(), 300);
    EXPECT_EQ(lines[199], "Lap #199");
    EXPECT_EQ(lines[250], "Lap #250");
    EXPECT_EQ(LineCount(ShownText(Form(), "Memo1")), 200);  // the new lines wait for the end
    EXPECT_EQ(LinesInView(Form(), "Memo1").First, 0);
  }
  EXPECT_EQ(LineCount(ShownText(Form(), "Memo1")), 300);
  const TLinesInView later = LinesInView(Form(), "Memo1");
  EXPECT_EQ(later.Rows, full.Rows);
  EXPECT_EQ(later.First + later.Rows, 300) << later.First << " + " << later.Rows;
  EXPECT_EQ(lines.Count(), 300);
  EXPECT_EQ(lines[299], "Lap #299");

  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(ShownText(Form(), "Memo1"), "");
  lines.Add("Started");
  EXPECT_EQ(ShownText(Form(), "Memo1"), "Started");
}

TEST_F(MainWindowTest, LogIsReadOnlyYetSelectableAndCopyable) {
  EXPECT_EQ(MemoStyle(Form(), "Memo1"), (TMemoStyle{.ReadOnly = true, .VerticalScrollBar = true}));
  FForm->Memo1->Lines().Add("Started");
  FForm->Memo1->Lines().Add("Stopped: 0");
  ASSERT_TRUE(ShowActive(Form()));
  Focus(Form(), "Memo1");
  ASSERT_TRUE(WaitUntil([this] { return FocusedControl(Form()) == "Memo1"; })) << FocusedControl(Form());
  // Typing changes nothing: what Ctrl+A and Ctrl+C copy next shows it.
  TypeChord("x");
  TypeChord("Ctrl+A");
  TypeChord("Ctrl+C");
  const std::vector<std::string> all = {"Started", "Stopped: 0"};
  EXPECT_TRUE(WaitUntil([&] { return ClipboardLines() == all; })) << testing::PrintToString(ClipboardLines());
  EXPECT_EQ(ShownText(Form(), "Memo1"), "Started\nStopped: 0");
  // Selecting by keys alone: the last line.
  TypeChord("Ctrl+End");
  TypeChord("Shift+Home");
  TypeChord("Ctrl+C");
  const std::vector<std::string> last = {"Stopped: 0"};
  EXPECT_TRUE(WaitUntil([&] { return ClipboardLines() == last; })) << testing::PrintToString(ClipboardLines());
}

// Each case on a window of its own, active, the focus where the case puts
// it. Its announcements tell which command a press ran, and Start's how
// often: "Started" once, "ReStarted" again.
class MainWindowPressTest : public testing::Test {
 protected:
  TForm& Form() const { return *FForm; }

  [[nodiscard]] testing::AssertionResult ShowFocusedOn(const char* control) {
    FForm = BuildFormMain();
    if (!ShowActive(Form())) return testing::AssertionFailure() << "the window never became active";
    Focus(Form(), control);
    if (!WaitUntil([&] { return FocusedControl(Form()) == control; }))
      return testing::AssertionFailure() << "the focus is on " << FocusedControl(Form()) << ", not " << control;
    if (!Announcement(Form()).empty()) return testing::AssertionFailure() << "announced " << Announcement(Form());
    return testing::AssertionSuccess();
  }

  // Once every key sent before it has been handled: Tab moves the focus on.
  [[nodiscard]] bool AllKeysHandled(const char* focus) {
    TypeTab();
    return WaitUntil([&] { return FocusedControl(Form()) != focus; });
  }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm;
};

// Return, Enter, and the access key with Alt anywhere or alone (Shift too)
// on a button press as the key goes down; Space and the mouse as they are
// let go. The press moves no focus.
TEST_F(MainWindowPressTest, EachWayOfPressingRunsTheCommandAtTheMomentItMarks) {
  struct TRow {
    const char* Name;
    const char* Focus;
    const char* Key;  // nullptr: the mouse, on the focused button
    bool AtDown;      // else as the key or the mouse button is let go
    const char* Announced;
  };
  const TRow rows[] = {
      {"Return on Start", "btnStart", "Return", true, "Started"},
      {"Enter on the keypad on Start", "btnStart", "Enter", true, "Started"},
      {"Alt+L in the log", "Memo1", "Alt+L", true, "Lap: 0"},
      {"Alt+P on Stop itself", "btnStop", "Alt+P", true, "Stopped: 0"},
      {"L alone on Start", "btnStart", "L", true, "Lap: 0"},
      {"Shift+P on Exit", "btnExit", "Shift+P", true, "Stopped: 0"},
      {"Space on Start", "btnStart", "Space", false, "Started"},
      {"the mouse on Lap", "btnLap", nullptr, false, "Lap: 0"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ASSERT_TRUE(ShowFocusedOn(row.Focus));
    if (row.Key != nullptr) {
      KeyDown(row.Key);
    } else {
      MouseDown(Form(), row.Focus);
    }
    if (row.AtDown) {
      EXPECT_EQ(Announcement(Form()), row.Announced) << "as it went down";
    } else {
      EXPECT_TRUE(IsPushed(Form(), row.Focus));
      EXPECT_EQ(Announcement(Form()), "") << "ran as it went down";
    }
    if (row.Key != nullptr) {
      KeyUp(row.Key);
    } else {
      MouseUp(Form(), row.Focus);
    }
    EXPECT_EQ(Announcement(Form()), row.Announced);
    EXPECT_EQ(FocusedControl(Form()), row.Focus);
  }
}

// Presses as fast as keys come, before the window has handled the first:
// each runs Start. A key held down presses once however often it repeats.
TEST_F(MainWindowPressTest, EveryPressCountsAndAHeldKeyPressesOnce) {
  struct TRow {
    const char* Focus;
    const char* Key;
  };
  const TRow rows[] = {
      {"btnStart", "Return"}, {"btnStart", "Enter"},  {"btnStart", "Space"},
      {"btnLap", "S"},        {"btnExit", "Shift+S"}, {"Memo1", "Alt+S"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(std::string(row.Key) + " on " + row.Focus);
    ASSERT_TRUE(ShowFocusedOn(row.Focus));
    TypeQuickly(row.Key, 2);
    EXPECT_TRUE(WaitUntil([&] { return Announcement(Form()) == "ReStarted"; })) << Announcement(Form());

    ASSERT_TRUE(ShowFocusedOn(row.Focus));
    KeyDown(row.Key);
    KeyRepeats(row.Key, 5);
    KeyUp(row.Key);
    ASSERT_TRUE(AllKeysHandled(row.Focus));
    EXPECT_EQ(Announcement(Form()), "Started");
  }
}

// Keys that press nothing change nothing: no command runs, nothing is
// typed into the log, no button stays pushed, no focus moves, and the next
// press still counts.
TEST_F(MainWindowPressTest, KeysThatAreNoPressChangeNothing) {
  struct TRow {
    const char* Name;
    const char* Focus;
    const char* Key;
  };
  const TRow rows[] = {
      {"Alt alone", "btnStart", "Alt"},
      {"Alt alone in the log", "Memo1", "Alt"},
      {"Ctrl+Return", "btnLap", "Ctrl+Return"},
      {"Shift+Return", "btnLap", "Shift+Return"},
      {"Alt+Return", "btnLap", "Alt+Return"},
      {"Ctrl+L", "btnStart", "Ctrl+L"},
      {"Q, no button's access key", "btnStart", "Q"},
      {"Alt+Q, no button's access key", "btnStart", "Alt+Q"},
      {"S in the log", "Memo1", "S"},
      {"Return in the log", "Memo1", "Return"},
  };
  const std::string_view buttons[] = {"btnStart", "btnStop", "btnLap", "btnTest", "btnClear", "btnExit"};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ASSERT_TRUE(ShowFocusedOn(row.Focus));
    TypeChord(row.Key);
    TypeAccessKey('s');
    EXPECT_TRUE(WaitUntil([&] { return Announcement(Form()) == "Started"; })) << Announcement(Form());
    EXPECT_EQ(ShownText(Form(), "Memo1"), "Started");
    for (const std::string_view button : buttons) EXPECT_FALSE(IsPushed(Form(), button)) << button;
    EXPECT_EQ(FocusedControl(Form()), row.Focus);
  }
}

TEST_F(MainWindowTest, StatusBarIsOneSimplePanelWithASizeGrip) {
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "");
  EXPECT_EQ(ShownText(Form(), "StatusBar1"), "");
  FForm->StatusBar1->SetSimpleText("Running...");
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "Running...");
  ASSERT_TRUE(ShowActive(Form()));
  const TStatusBarShape shape = StatusBarShape(Form(), "StatusBar1");
  EXPECT_EQ(shape.Panels, 1);
  EXPECT_TRUE(shape.SizeGrip);
  EXPECT_EQ(ShownText(Form(), "StatusBar1"), "Running...");
}

TEST_F(MainWindowTest, SettingsChangeNoticeReloadsTheSeparator) {
  TestRegionalSettings().SetUserDefaultSymbol(",");
  TestApplication().SettingsChanged();
  EXPECT_EQ(DecimalSeparator(), ',');
  const auto form = BuildFormMain();
  EXPECT_EQ(ShownText(*form, "Label2"), "Tick / msec = 0,00083809651519469");
  TestRegionalSettings().SetUserDefaultSymbol(".");
  TestApplication().SettingsChanged();
  EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace Quorvane::Testing
