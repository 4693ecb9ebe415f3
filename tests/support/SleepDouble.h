// A sleep for tests: instead of waiting it advances a TCounterDouble by the
// counts the time would take, and records each call, also into a shared
// call log if given one, as "Sleep(100)" (SleepCall). Takes the sleep
// seam's place for its lifetime (see Installation.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sleep.h"
#include "tests/support/CallLog.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/Installation.h"

namespace Quorvane::Testing {

class TSleepDouble final : public Platform::ISleeper {
 public:
  explicit TSleepDouble(TCounterDouble& clock, TCallLog* log = nullptr);

  // How a sleep of that many milliseconds appears in the call log.
  static std::string SleepCall(uint32_t milliseconds);

  const std::vector<uint32_t>& Calls() const { return FCalls; }
  // Called at each sleep, before the clock moves: a test sees what the
  // program shows while it waits.
  void SetSpy(std::function<void()> spy) { FSpy = std::move(spy); }

  void Sleep(uint32_t milliseconds) override;

 private:
  TCounterDouble& FClock;
  TCallLog* FLog;
  std::vector<uint32_t> FCalls;
  std::function<void()> FSpy;
  TInstallation<Platform::ISleeper> FInstallation{this};
};

}  // namespace Quorvane::Testing
