// The six commands of the main window, driven through its buttons with a
// counter and a sleep whose every reading is known, so that each log line,
// label and status text is checked exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/CallLog.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/SleepDouble.h"
#include "tests/support/TimerResolutionDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "text/ValueText.h"

namespace Quorvane::Testing {
namespace {

// The counter of the commands' tests. Their expected texts are the value
// texts of the nearest extended values to counts times the tick, the
// nearest to 1000/1193180: 119318 counts are 100 ms exactly, and 1193180
// are 1000.
constexpr int64_t Frequency = 1193180;

double Number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

using TLog = std::vector<std::string>;

// The window as built at start-up, with buttons to press and what it shows.
class TWindowUnderTest {
 public:
  TWindowUnderTest() : FForm(BuildFormMain()) {}

  void Press(const char* button) { Click(*FForm, button); }

  TLog Log() const {
    TLog lines;
    for (int i = 0; i < FForm->Memo1->Lines().Count(); ++i) lines.push_back(FForm->Memo1->Lines()[i]);
    return lines;
  }
  std::string Label3() const { return FForm->Label3->Caption(); }
  std::string Status() const { return FForm->StatusBar1->SimpleText(); }
  bool Measuring() const { return FForm->QuorvaneTimer->Measuring(); }
  TFormMain& Form() { return *FForm; }

 private:
  std::unique_ptr<TFormMain> FForm;
};

class CommandsTest : public testing::Test {
 protected:
  TCounterDouble FCounter{Frequency};
  TSleepDouble FSleep{FCounter};
  TWindowUnderTest FWindow;
};

TEST_F(CommandsTest, StopRightAfterStartUpReportsZero) {
  FWindow.Press("btnStop");
  EXPECT_EQ(FWindow.Log(), (TLog{"Stopped: 0"}));
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 0");
  EXPECT_EQ(FWindow.Status(), "Stopped.");
}

// A control destroyed before its form takes its native control along: a
// click where it stood reaches nothing of it.
TEST_F(CommandsTest, AButtonDestroyedEarlyLeavesNothingToClickWhereItStood) {
  TFormMain& form = FWindow.Form();
  ASSERT_TRUE(ShowActive(form));
  auto middle = [](const TControl& control) {
    const TRect& place = control.BoundsRect();
    return std::pair(place.Left + place.Width / 2, place.Top + place.Height / 2);
  };
  const auto [startX, startY] = middle(*form.btnStart);
  const auto [stopX, stopY] = middle(*form.btnStop);
  ClickAt(form, startX, startY);
  ASSERT_TRUE(WaitUntil([this] { return FWindow.Log().size() == 1; }));

  delete form.btnStart;
  ClickAt(form, startX, startY);
  ClickAt(form, stopX, stopY);
  ASSERT_TRUE(WaitUntil([this] { return FWindow.Log().size() >= 2; }));
  const TLog log = FWindow.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "Started");
  EXPECT_EQ(log[1].rfind("Stopped: ", 0), 0u) << log[1];
}

// Without a counter every measured value is 0, though the counter reads on.
TEST(CommandsWithoutCounterTest, EveryCommandWritesZero) {
  TCounterDouble counter(TCounterDouble::Missing);
  counter.SetStep(1193);
  TSleepDouble sleep(counter);
  TWindowUnderTest window;
  for (const char* button : {"btnStart", "btnLap", "btnStop", "btnLap", "btnTest"}) {
    SCOPED_TRACE(button);
    window.Press(button);
    EXPECT_EQ(window.Label3(), "Elapsed Time / msec = 0");
  }
  TLog lines{"Started", "Lap: 0", "Stopped: 0", "Lap: 0", "Test Start"};
  for (int lap = 0; lap < 10; ++lap) lines.push_back("Lap #" + IntegerText(lap) + ": 0");
  lines.push_back("Test End: 0");
  EXPECT_EQ(window.Log(), lines);
  EXPECT_GT(counter.ReadingCount(), 10);
}

TEST_F(CommandsTest, SecondStartRestartsTheMeasurement) {
  FCounter.Script({1000, 1003, 50000, 50004, 60000});
  FWindow.Press("btnStart");
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 0.00251428954558407");
  EXPECT_EQ(FWindow.Status(), "Running...");
  FWindow.Press("btnStart");
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 0.00335238606077876");
  FWindow.Press("btnStop");
  EXPECT_EQ(FWindow.Log(), (TLog{"Started", "ReStarted", "Stopped: 8.3809651519469"}));
}

TEST_F(CommandsTest, LapsAreSplitsAndStopTheTotalSinceStart) {
  FCounter.Script({1000, 1002, 1002 + 357955, 1002 + 357955 + 7409581, 1002 + 357955 + 7409581 + 5});
  FWindow.Press("btnStart");
  FWindow.Press("btnLap");
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 300.000838096515");
  EXPECT_EQ(FWindow.Status(), "Running...");
  FWindow.Press("btnLap");
  FWindow.Press("btnStop");
  // The total is of its own counts, 2 + 357955 + 7409581 + 5, not the laps added up.
  EXPECT_EQ(FWindow.Log(),
            (TLog{"Started", "Lap: 300.000838096515", "Lap: 6209.94401515279", "Stopped: 6509.95071992491"}));
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 6509.95071992491");
  EXPECT_EQ(FWindow.Status(), "Stopped.");
}

TEST_F(CommandsTest, StopTwiceReportsTheSameTotal) {
  FCounter.Script({0, 0, 1193180});
  FWindow.Press("btnStart");
  FWindow.Press("btnStop");
  FWindow.Press("btnStop");
  EXPECT_EQ(FWindow.Log(), (TLog{"Started", "Stopped: 1000", "Stopped: 1000"}));
  EXPECT_EQ(FCounter.ReadingCount(), 4);  // the second Stop reads no counter
}

TEST_F(CommandsTest, LapWhileIdleLogsTheLastTotalAndStartsMeasuring) {
  FCounter.Script({0, 0, 1193180, 2000000});
  FWindow.Press("btnStart");
  FWindow.Press("btnStop");
  FWindow.Press("btnLap");
  EXPECT_EQ(FWindow.Log(), (TLog{"Started", "Stopped: 1000", "Lap: 1000"}));
  EXPECT_EQ(FWindow.Label3(), "Elapsed Time / msec = 1000");
  EXPECT_EQ(FWindow.Status(), "Running...");
  EXPECT_TRUE(FWindow.Measuring());
}

// "Test Start", ten laps of one Sleep(100) each, "Test End" with the total;
// a measurement in progress is restarted without a line of its own.
TEST_F(CommandsTest, TestLogsTwelveLinesAndLeavesTheStopwatchIdle) {
  for (const bool measuringBefore : {false, true}) {
    TWindowUnderTest window;
    if (measuringBefore) window.Press("btnStart");
    const std::size_t before = window.Log().size();
    window.Press("btnTest");
    const TLog log = window.Log();
    ASSERT_EQ(log.size(), before + 12) << measuringBefore;
    TLog expected{"Test Start"};
    for (int lap = 0; lap < 10; ++lap) expected.push_back("Lap #" + IntegerText(lap) + ": 100");
    expected.push_back("Test End: 1000");
    EXPECT_EQ(TLog(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()), expected) << measuringBefore;
    EXPECT_EQ(window.Label3(), "Elapsed Time / msec = 1000");
    EXPECT_EQ(window.Status(), "Stopped.");
    EXPECT_FALSE(window.Measuring());
  }
  EXPECT_EQ(FSleep.Calls(), std::vector<uint32_t>(20, 100));
}

// While Test waits, the window shows "Testing..." and the log up to "Test
// Start", and Label3 what it showed before; the laps' lines wait for the
// end. The ten waits run inside one 1 ms timer resolution.
TEST(CommandsTestWaits, ShowTestingAndHoldTheFinerTimerAroundTheTenWaits) {
  TCounterDouble counter(Frequency);
  TCallLog calls;
  TSleepDouble sleep(counter, &calls);
  TTimerResolutionDouble resolution(calls);
  TWindowUnderTest window;
  window.Press("btnStart");
  const std::string label = window.Label3();
  std::vector<std::string> seen;
  sleep.SetSpy(
      [&] { seen.push_back(window.Status() + " | " + window.Label3() + " | " + ShownText(window.Form(), "Memo1")); });
  window.Press("btnTest");
  EXPECT_EQ(seen, std::vector<std::string>(10, "Testing... | " + label + " | Started\nTest Start"));
  std::vector<std::string> expected{TTimerResolutionDouble::BeginCall};
  expected.insert(expected.end(), 10, TSleepDouble::SleepCall(100));
  expected.push_back(TTimerResolutionDouble::EndCall);
  EXPECT_EQ(calls.Calls(), expected);
  // At the end every line is shown: the two before, ten laps and the total.
  const std::string shown = ShownText(window.Form(), "Memo1");
  EXPECT_EQ(shown.rfind("Started\nTest Start\nLap #0: ", 0), 0u) << shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 12) << shown;
}

// Each command but Exit tells assistive tools its result as the window
// shows it: the line it logged, or for Clear that the log is empty.
TEST_F(CommandsTest, EachCommandAnnouncesItsResult) {
  FCounter.SetStep(1193);
  EXPECT_EQ(Announcement(FWindow.Form()), "");
  const struct {
    const char* Button;
    const char* Announced;  // nullptr: the log's last line
  } steps[] = {{"btnStart", "Started"}, {"btnLap", nullptr}, {"btnStart", "ReStarted"},  {"btnStop", nullptr},
               {"btnTest", nullptr},    {"btnLap", nullptr}, {"btnClear", "Log cleared"}};
  for (const auto& step : steps) {
    FWindow.Press(step.Button);
    EXPECT_EQ(Announcement(FWindow.Form()), step.Announced != nullptr ? step.Announced : FWindow.Log().back())
        << step.Button;
  }
  EXPECT_EQ(FWindow.Log(), TLog{});
}

TEST_F(CommandsTest, ClearEmptiesOnlyTheLog) {
  FCounter.SetStep(1193);
  FWindow.Press("btnStart");
  FWindow.Press("btnLap");
  const std::string label = FWindow.Label3();
  FWindow.Press("btnClear");
  EXPECT_TRUE(FWindow.Log().empty());
  EXPECT_EQ(FWindow.Label3(), label);
  EXPECT_EQ(FWindow.Status(), "Running...");
  EXPECT_TRUE(FWindow.Measuring());
  FWindow.Press("btnStop");
  EXPECT_EQ(FWindow.Log(), (TLog{"Stopped: 2.99954742788179"}));  // from Start, not from the Lap
}

TEST_F(CommandsTest, AccessKeysReachTheirCommands) {
  FCounter.SetStep(1193);
  ASSERT_TRUE(ShowActive(FWindow.Form()));
  // What each command announces begins so, and differs from the one before.
  const struct {
    char Key;
    const char* Announced;
  } steps[] = {{'s', "Started"}, {'l', "Lap: "}, {'p', "Stopped: "}, {'t', "Test End: "}, {'c', "Log cleared"}};
  for (const auto& step : steps) {
    TypeAccessKey(step.Key);
    // A shortcut clicks its button a moment later, as the mouse would.
    EXPECT_TRUE(WaitUntil([&] { return Announcement(FWindow.Form()).rfind(step.Announced, 0) == 0; }))
        << step.Key << ": " << Announcement(FWindow.Form());
  }
  TypeAccessKey('x');
  EXPECT_TRUE(WaitUntil([&] { return !IsShown(FWindow.Form()); }));
}

// Exit, and the close box likewise, end the event loop with status 0.
TEST(CommandsExitTest, ExitAndTheCloseBoxEndTheProgramWithStatusZero) {
  TCounterDouble counter(Frequency);
  TApplication& application = TestApplication();
  TFormMain* form = application.CreateForm<TFormMain>();
  ASSERT_NE(form, nullptr);
  Later([&] { Click(*form, "btnExit"); });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_FALSE(IsShown(*form));
  Later([&] { PressCloseBox(*form); });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_FALSE(IsShown(*form));
}

// The self-test on the system's own counter and sleep.
TEST(CommandsRealClockTest, TestMeasuresAboutTenLapsOf100Milliseconds) {
  TWindowUnderTest window;
  window.Press("btnTest");
  const TLog log = window.Log();
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log.front(), "Test Start");
  for (int lap = 0; lap < 10; ++lap) {
    const std::string prefix = "Lap #" + IntegerText(lap) + ": ";
    ASSERT_EQ(log[static_cast<std::size_t>(lap + 1)].rfind(prefix, 0), 0u) << log[static_cast<std::size_t>(lap + 1)];
    const double split = Number(log[static_cast<std::size_t>(lap + 1)].substr(prefix.size()));
    EXPECT_GE(split, 99.0) << lap;
    EXPECT_LT(split, 400.0) << lap;
  }
  ASSERT_EQ(log.back().rfind("Test End: ", 0), 0u);
  const double total = Number(log.back().substr(10));
  EXPECT_GE(total, 999.0);
  EXPECT_LT(total, 4000.0);
  EXPECT_EQ(window.Label3(), "Elapsed Time / msec = " + log.back().substr(10));
}

// The long session's counter: at 8000 counts a second a count is 1/8 ms,
// so every value the stopwatch gives is exact, and its text the exact
// decimal of the eighths.
constexpr int64_t EighthsFrequency = 8000;

std::string Eighths(int64_t counts) {
  static constexpr const char* Fractions[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
  return std::to_string(counts / 8) + Fractions[counts % 8];
}

// What a run of commands must leave in the log: the stopwatch's state and
// the counter's readings followed step by step, one reading per Start,
// Stop or Elapsed, as the double hands them out; the readings only move
// forward.
class TCommandModel {
 public:
  explicit TCommandModel(int64_t step) : FStep(step) {}

  void Start() {
    FLog.push_back(FMeasuring ? "ReStarted" : "Started");
    Restart();
    Split();  // Label3's read
  }
  void Stop() {
    if (FMeasuring) FElapsed = Read() - FStart;
    FMeasuring = false;
    FLog.push_back("Stopped: " + Eighths(FElapsed));
  }
  // Idle, Elapsed gives the value stored last: a split or a total.
  void Lap() {
    const std::string split = Eighths(FMeasuring ? Split() : FElapsed);
    if (!FMeasuring) Restart();
    FLog.push_back("Lap: " + split);
  }
  void Test() {
    FLog.push_back("Test Start");
    Restart();
    for (int lap = 0; lap < 10; ++lap) {
      FNow += EighthsFrequency / 10;  // Sleep(100)
      FLog.push_back("Lap #" + IntegerText(lap) + ": " + Eighths(Split()));
    }
    FElapsed = Read() - FStart;
    FMeasuring = false;
    FLog.push_back("Test End: " + Eighths(FElapsed));
  }
  void Clear() { FLog.clear(); }

  const TLog& Log() const { return FLog; }

 private:
  int64_t Read() {
    const int64_t reading = FNow;
    FNow += FStep;
    return reading;
  }
  void Restart() {
    FStart = FLast = Read();
    FMeasuring = true;
  }
  int64_t Split() {
    const int64_t previous = FLast;
    FLast = Read();
    FElapsed = FLast - previous;
    return FElapsed;
  }
  int64_t FStep;
  int64_t FNow = 0;
  int64_t FStart = 0;
  int64_t FLast = 0;
  int64_t FElapsed = 0;  // the stopwatch's stored value, in counts
  bool FMeasuring = false;
  TLog FLog;
};

TEST(CommandsLongSessionTest, HundredThousandRandomCommandsLeaveExactlyTheLinesTheyImply) {
  constexpr int64_t Step = 977;
  TCounterDouble counter(EighthsFrequency);
  counter.SetStep(Step);
  TSleepDouble sleep(counter);
  TWindowUnderTest window;
  TCommandModel model(Step);
  // The window took the first reading when it was built.
  counter.SetNow(0);
  // Clear is rare, so that the log grows to tens of thousands of lines.
  std::mt19937 random(20261218);
  for (int i = 0; i < 100'000; ++i) {
    const uint32_t pick = random() % 20'000;
    if (pick < 6'000) {
      window.Press("btnStart");
      model.Start();
    } else if (pick < 11'000) {
      window.Press("btnStop");
      model.Stop();
    } else if (pick < 19'900) {
      window.Press("btnLap");
      model.Lap();
    } else if (pick < 19'999) {
      window.Press("btnTest");
      model.Test();
    } else {
      window.Press("btnClear");
      model.Clear();
    }
  }
  EXPECT_EQ(window.Log(), model.Log());
  // The log shows them, however they reached its native control.
  std::string shown;
  for (const std::string& line : model.Log()) shown += (shown.empty() ? "" : "\n") + line;
  EXPECT_EQ(ShownText(window.Form(), "Memo1"), shown);
}

}  // namespace
}  // namespace Quorvane::Testing
