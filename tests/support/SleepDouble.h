// A sleep for tests: instead of waiting it advances a TCounterDouble by the
// counts the time would take, and records each call. Installs itself for its
// lifetime.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Sleep.h"
#include "tests/support/CounterDouble.h"

namespace Quorvane::Testing {

class TSleepDouble final : public Platform::ISleeper {
 public:
  explicit TSleepDouble(TCounterDouble& clock);
  ~TSleepDouble();

  TSleepDouble(const TSleepDouble&) = delete;
  TSleepDouble& operator=(const TSleepDouble&) = delete;

  const std::vector<uint32_t>& Calls() const { return FCalls; }

  void Sleep(uint32_t milliseconds) override;

 private:
  TCounterDouble& FClock;
  std::vector<uint32_t> FCalls;
};

}  // namespace Quorvane::Testing
