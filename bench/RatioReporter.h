// Prints each benchmark's figure as a ratio to the reference it was
// measured beside, in the same run, since absolute times on a shared
// machine say little.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Quorvane::Bench {

struct TRatio {
  std::string Measured;   // benchmark name
  std::string Reference;  // benchmark name
  std::string Goal;       // e.g. "<= 1.25", or "" for a figure only reported
  // A user counter both benchmarks report, compared instead of their real
  // time per iteration (in ns) when given.
  std::string Counter = "";
};

// Collects the median of each benchmark's figures over its repetitions (or
// its single run) and, at the end, prints one table of ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit TRatioReporter(std::vector<TRatio> ratios) : FRatios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // By benchmark name, then by figure: "" for the real time, else a counter.
  using TFigures = std::map<std::string, std::map<std::string, double>>;
  std::vector<TRatio> FRatios;
  TFigures FMedians;
  std::map<std::string, std::map<std::string, std::vector<double>>> FRepetitions;
};

// Runs the registered benchmarks with repetitions interleaved at random,
// then prints the ratio table; returns the exit status.
int RunWithRatios(int argc, char** argv, std::vector<TRatio> ratios);

}  // namespace Quorvane::Bench
