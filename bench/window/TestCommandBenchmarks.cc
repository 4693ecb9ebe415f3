// The window's Test command against a bare loop of the same ten waits and
// Elapsed reads, side by side, on the same sleep and timer resolution
// seams: how far the laps each logs fall from 100 ms. What the window adds
// beyond the bare loop is what drawing and logging still cost a lap.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/TestLaps.h"
#include "bench/window/OffscreenSession.h"
#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "platform/Sleep.h"
#include "platform/TimerResolution.h"
#include "text/DecimalSeparator.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace Quorvane {
namespace {

// The milliseconds of a "Lap #i: <value text>" line, the separator read as a point.
double LapOf(std::string line) {
  std::string text = line.substr(line.find(": ") + 2);
  for (char& character : text) {
    if (character == DecimalSeparator()) character = '.';
  }
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The one application of the process, set up by main.
TApplication* Application = nullptr;

void BM_WindowTestCommand(benchmark::State& state) {
  TFormMain form(nullptr);
  TFormBuilder::Build(form, *Application);
  form.Show();
  TMemoLines& log = form.Memo1->Lines();
  Bench::MeasureLapError(state, [&] {
    log.Clear();
    form.btnTest->Click();
    std::vector<double> laps;
    for (int line = 1; line <= Bench::TestLapCount; ++line) laps.push_back(LapOf(log[line]));
    return laps;
  });
}
BENCHMARK(BM_WindowTestCommand)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareTestLoop(benchmark::State& state) {
  TQuorvaneTimer timer(nullptr);
  Bench::MeasureLapError(state, [&] {
    const Platform::TMillisecondTimerResolution resolution;
    return Bench::BareTestLoop(timer, Platform::Sleep);
  });
}
BENCHMARK(BM_BareTestLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
  using namespace Quorvane;
  const Bench::TOffscreenSession offscreen;
  TApplication application;
  Application = &application;
  StartUp(application);
  return Bench::RunWithRatios(argc, argv,
                              {{"BM_WindowTestCommand", "BM_BareTestLoop", "<= 1.5", Bench::LapErrorCounter}});
}
