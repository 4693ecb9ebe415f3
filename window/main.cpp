#include "window/main.h"

#include <string_view>

#include "forms/BuiltInLayouts.h"
#include "platform/Sleep.h"
#include "platform/TimerResolution.h"
#include "text/ValueText.h"
#include "window/main.layout.h"

namespace Quorvane {

namespace {

constexpr const char* ElapsedPrefix = "Elapsed Time / msec = ";
constexpr const char* Running = "Running...";
constexpr const char* Stopped = "Stopped.";
constexpr const char* Testing = "Testing...";
// What Clear tells a screen reader: the log shows nothing to say it.
constexpr const char* Cleared = "Log cleared";
// The self-test: ten laps of 100 ms.
constexpr int32_t TestLaps = 10;
constexpr uint32_t TestLapMilliseconds = 100;

}  // namespace

QUORVANE_PUBLISHING_CLASS_INFO(TFormMain, TForm, QUORVANE_FORM_MAIN_FIELDS, QUORVANE_FORM_MAIN_METHODS);

TFormMain::TFormMain(TComponent* owner) : TForm(owner) {}

void TFormMain::FormCreate(TComponent*) {
  Label1->SetCaption("Frequency / Hz = " + ValueText(Extended::FromInt64(QuorvaneTimer->Frequency())));
  Label2->SetCaption("Tick / msec = " + ValueText(QuorvaneTimer->Tick()));
  ShowElapsed(ValueText(QuorvaneTimer->Elapsed()));
}

void TFormMain::ShowElapsed(const std::string& valueText) { Label3->SetCaption(ElapsedPrefix + valueText); }

void TFormMain::btnStartClick(TComponent*) {
  StatusBar1->SetSimpleText(Running);
  const char* const line = QuorvaneTimer->Measuring() ? "ReStarted" : "Started";
  Memo1->Lines().Add(line);
  QuorvaneTimer->Start();
  ShowElapsed(ValueText(QuorvaneTimer->Elapsed()));
  Announce(line);
}

void TFormMain::btnStopClick(TComponent*) {
  QuorvaneTimer->Stop();
  const std::string total = ValueText(QuorvaneTimer->Elapsed());
  ShowElapsed(total);
  const std::string line = "Stopped: " + total;
  Memo1->Lines().Add(line);
  StatusBar1->SetSimpleText(Stopped);
  Announce(line);
}

void TFormMain::btnLapClick(TComponent*) {
  const std::string split = ValueText(QuorvaneTimer->Elapsed());
  if (!QuorvaneTimer->Measuring()) QuorvaneTimer->Start();
  ShowElapsed(split);
  const std::string line = "Lap: " + split;
  Memo1->Lines().Add(line);
  StatusBar1->SetSimpleText(Running);
  Announce(line);
}

// Holds the window's thread for the whole second, so input waits until it
// ends. "Testing..." and "Test Start" are painted before the stopwatch
// starts; the laps then append their lines without painting or scrolling,
// so that each lap measures the wait and the counter, not our drawing, and
// the end shows them all. Only the end is announced: while the thread is
// held, no screen reader can ask the window what a "Test Start" says.
void TFormMain::btnTestClick(TComponent*) {
  // Where the system wakes sleepers on a coarse tick, the waits need it fine.
  const Platform::TMillisecondTimerResolution preciseWaits;
  StatusBar1->SetSimpleText(Testing);
  TMemoLines& log = Memo1->Lines();
  log.Add("Test Start");
  Repaint();
  const TMemoLines::TUpdate laps(log);
  QuorvaneTimer->Start();
  for (int32_t lap = 0; lap < TestLaps; ++lap) {
    Platform::Sleep(TestLapMilliseconds);
    std::string line = "Lap #" + IntegerText(lap) + ": ";
    line += ValueText(QuorvaneTimer->Elapsed());
    log.Add(line);
  }
  QuorvaneTimer->Stop();
  const std::string total = ValueText(QuorvaneTimer->Elapsed());
  ShowElapsed(total);
  const std::string end = "Test End: " + total;
  log.Add(end);
  StatusBar1->SetSimpleText(Stopped);
  // The laps reach the log as this ends, before any tool can ask the window.
  Announce(end);
}

void TFormMain::btnClearClick(TComponent*) {
  Memo1->Lines().Clear();
  Announce(Cleared);
}

void TFormMain::btnExitClick(TComponent*) { Close(); }

void RegisterFormMainLayout() {
  RegisterBuiltInLayout(TFormMain::ClassInfo.Name, std::string_view(MainLayout, sizeof MainLayout - 1));
}

}  // namespace Quorvane
