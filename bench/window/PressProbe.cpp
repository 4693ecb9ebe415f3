// Linked into the press benchmark's probes only, on Linux and on Windows,
// beside the unchanged program (window/Program.cpp): every reading of the
// counter is also printed on standard output, one count a line, after it is
// taken, so that the benchmark sees the moment a command read it. It hooks
// in before main, through the counter's seam, so no user of the real
// program can ask for it.
#include <cstdint>
#include <cstdio>

#include "platform/PerformanceCounter.h"

namespace {

class TReportingCounter final : public Quorvane::Platform::ICounter {
 public:
  TReportingCounter() { Quorvane::Platform::TSeam<ICounter>::Install(this); }

  bool QueryFrequency(int64_t& frequency) override {
    return Quorvane::Platform::CounterDetail::SystemFrequency(frequency);
  }

  void QueryCount(int64_t& count) override {
    count = Quorvane::Platform::CounterDetail::SystemCount();
    std::printf("%lld\n", static_cast<long long>(count));
    std::fflush(stdout);
  }
};

TReportingCounter Counter;

}  // namespace
