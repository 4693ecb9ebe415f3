#include "bench/RatioReporter.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <optional>

namespace Quorvane::Bench {

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The run's figures: its real time (every benchmark here reports
// nanoseconds) under "", and each counter under its name.
std::map<std::string, double> Figures(const benchmark::BenchmarkReporter::Run& run) {
  std::map<std::string, double> figures{{"", run.GetAdjustedRealTime()}};
  for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
  return figures;
}

}  // namespace

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions shown as aggregates only, the median is taken as it
  // comes; it holds the median of each counter too.
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const std::string& name = run.run_name.function_name;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      FMedians[name] = Figures(run);
    } else if (run.run_type == Run::RT_Iteration) {
      for (const auto& [figure, value] : Figures(run)) FRepetitions[name][figure].push_back(value);
    }
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [name, figures] : FRepetitions) {
    for (const auto& [figure, values] : figures) FMedians[name].try_emplace(figure, Median(values));
  }
  const auto median = [this](const std::string& name, const std::string& figure) -> std::optional<double> {
    const auto benchmark = FMedians.find(name);
    if (benchmark == FMedians.end()) return std::nullopt;
    const auto value = benchmark->second.find(figure);
    if (value == benchmark->second.end()) return std::nullopt;
    return value->second;
  };
  std::printf("\n%-34s %-34s %-14s %10s %10s %8s  %s\n", "measured", "against", "figure", "value", "ref value", "ratio",
              "goal");
  for (const TRatio& ratio : FRatios) {
    const std::optional<double> measured = median(ratio.Measured, ratio.Counter);
    const std::optional<double> reference = median(ratio.Reference, ratio.Counter);
    if (!measured || !reference) continue;
    // Counters here are small figures such as milliseconds off a target.
    const int decimals = ratio.Counter.empty() ? 2 : 4;
    std::printf("%-34s %-34s %-14s %10.*f %10.*f %7.2fx  %s\n", ratio.Measured.c_str(), ratio.Reference.c_str(),
                ratio.Counter.empty() ? "ns" : ratio.Counter.c_str(), decimals, *measured, decimals, *reference,
                *measured / *reference, ratio.Goal.c_str());
  }
}

int RunWithRatios(int argc, char** argv, std::vector<TRatio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Every figure is written with a point, as the goals are: Qt's application
  // object, which the window benchmarks make first, has set the C library's
  // locale from the environment, and printf follows it.
  std::setlocale(LC_NUMERIC, "C");
  TRatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace Quorvane::Bench
