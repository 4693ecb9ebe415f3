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
};

// Collects the median of each benchmark's repetitions (or its single run)
// and, at the end, prints one table of ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit TRatioReporter(std::vector<TRatio> ratios) : FRatios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<TRatio> FRatios;
  std::map<std::string, double> FMedians;
  std::map<std::string, std::vector<double>> FRepetitions;
};

// Runs the registered benchmarks with repetitions interleaved at random,
// then prints the ratio table; returns the exit status.
int RunWithRatios(int argc, char** argv, std::vector<TRatio> ratios);

}  // namespace Quorvane::Bench
