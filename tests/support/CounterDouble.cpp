#include "tests/support/CounterDouble.h"

namespace Quorvane::Testing {

TCounterDouble::TCounterDouble(int64_t frequency) : FAvailable(true), FFrequency(frequency) {}

TCounterDouble::TCounterDouble(TMissing, int64_t leftInFrequency) : FAvailable(false), FFrequency(leftInFrequency) {}

void TCounterDouble::Script(std::initializer_list<int64_t> readings) {
  FScripted.insert(FScripted.end(), readings.begin(), readings.end());
}

bool TCounterDouble::QueryFrequency(int64_t& frequency) {
  frequency = FFrequency;
  return FAvailable;
}

void TCounterDouble::QueryCount(int64_t& count) {
  ++FReadingCount;
  if (!FScripted.empty()) {
    count = FScripted.front();
    FScripted.pop_front();
    return;
  }
  count = FNow;
  // Wraps like the hardware counter would, without signed overflow.
  FNow = static_cast<int64_t>(static_cast<uint64_t>(FNow) + static_cast<uint64_t>(FStep));
}

}  // namespace Quorvane::Testing
