#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace Quorvane::Bench {

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // Every benchmark here reports nanoseconds. With repetitions shown as
  // aggregates only, the median is taken as it comes.
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const std::string& name = run.run_name.function_name;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      FMedians[name] = run.GetAdjustedRealTime();
    } else if (run.run_type == Run::RT_Iteration) {
      FRepetitions[name].push_back(run.GetAdjustedRealTime());
    }
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [name, times] : FRepetitions) FMedians.try_emplace(name, Median(times));
  std::printf("\n%-34s %-34s %10s %10s %8s  %s\n", "measured", "against", "ns", "ref ns", "ratio", "goal");
  for (const TRatio& ratio : FRatios) {
    const auto measured = FMedians.find(ratio.Measured);
    const auto reference = FMedians.find(ratio.Reference);
    if (measured == FMedians.end() || reference == FMedians.end()) continue;
    std::printf("%-34s %-34s %10.2f %10.2f %7.2fx  %s\n", ratio.Measured.c_str(), ratio.Reference.c_str(),
                measured->second, reference->second, measured->second / reference->second, ratio.Goal.c_str());
  }
}

int RunWithRatios(int argc, char** argv, std::vector<TRatio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace Quorvane::Bench
