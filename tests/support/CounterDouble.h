// A counter for tests: a given frequency or none, scripted readings, then a
// clock that advances by a fixed step at each reading. Takes the counter
// seam's place for its lifetime (see Installation.h).
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/PerformanceCounter.h"
#include "tests/support/Installation.h"

namespace Quorvane::Testing {

class TCounterDouble final : public Platform::ICounter {
 public:
  // A counter running at frequency counts per second, reading 0 first.
  explicit TCounterDouble(int64_t frequency);
  // No counter: the frequency query fails, leaving leftInFrequency.
  static constexpr struct TMissing {
  } Missing{};
  TCounterDouble(TMissing, int64_t leftInFrequency = 0);

  // The next readings, in order, before the clock takes over again.
  void Script(std::initializer_list<int64_t> readings);
  // The clock: the value of the next unscripted reading, and how far each
  // reading moves it afterwards (0 unless set).
  void SetNow(int64_t count) { FNow = count; }
  void SetStep(int64_t counts) { FStep = counts; }
  void Advance(int64_t counts) { FNow += counts; }

  int64_t Frequency() const { return FFrequency; }
  // How many readings have been taken.
  int ReadingCount() const { return FReadingCount; }

  bool QueryFrequency(int64_t& frequency) override;
  void QueryCount(int64_t& count) override;

 private:
  bool FAvailable;
  int64_t FFrequency;
  int64_t FNow = 0;
  int64_t FStep = 0;
  int FReadingCount = 0;
  std::deque<int64_t> FScripted;
  TInstallation<Platform::ICounter> FInstallation{this};
};

}  // namespace Quorvane::Testing
