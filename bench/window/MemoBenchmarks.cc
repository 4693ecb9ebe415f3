// Appending a line to the log as it grows: a log of 100,000 lines against
// one of 100, side by side. Each append is followed by the event processing
// that shows it, as in the program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/RatioReporter.h"
#include "bench/window/OffscreenSession.h"
#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace Quorvane {
namespace {

constexpr const char* TypicalLine = "Lap #3: 100.000139682557";

void Fill(TMemoLines& lines, int count) {
  lines.Clear();
  for (int i = 0; i < count; ++i) lines.Add(TypicalLine);
}

// The log is kept between lines and lines + lines / 10 long: refilled,
// untimed, whenever the appends have grown it that far.
void AppendToLogOf(benchmark::State& state, TApplication& application, int lines) {
  TFormMain form(nullptr);
  TFormBuilder::Build(form, application);
  form.Show();
  TMemoLines& log = form.Memo1->Lines();
  Fill(log, lines);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    log.Add(TypicalLine);
    QCoreApplication::processEvents();
    if (log.Count() >= lines + lines / 10 + 1) {
      state.PauseTiming();
      Fill(log, lines);
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
  }
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
  using namespace Quorvane;
  const Bench::TOffscreenSession offscreen;
  TApplication application;
  StartUp(application);
  benchmark::RegisterBenchmark("BM_MemoAppendToLogOf100Lines", [&application](benchmark::State& state) {
    AppendToLogOf(state, application, 100);
  })->Iterations(2000);
  benchmark::RegisterBenchmark("BM_MemoAppendToLogOf100000Lines", [&application](benchmark::State& state) {
    AppendToLogOf(state, application, 100'000);
  })->Iterations(2000);
  return Bench::RunWithRatios(argc, argv,
                              {{"BM_MemoAppendToLogOf100000Lines", "BM_MemoAppendToLogOf100Lines", "<= 2"}});
}
