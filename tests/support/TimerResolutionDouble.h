// A timer resolution for tests: records each request into a shared call log,
// as "BeginTimerResolution" and "EndTimerResolution" (BeginCall, EndCall),
// so that a test whose sleep double writes to the same log sees whether the
// two pair up around the sleeps. Grants every request unless told to refuse.
// Takes the timer resolution seam's place for its lifetime (see
// Installation.h).
#pragma once

#include "platform/TimerResolution.h"
#include "tests/support/CallLog.h"
#include "tests/support/Installation.h"

namespace Quorvane::Testing {

class TTimerResolutionDouble final : public Platform::ITimerResolution {
 public:
  static constexpr const char* BeginCall = "BeginTimerResolution";
  static constexpr const char* EndCall = "EndTimerResolution";

  explicit TTimerResolutionDouble(TCallLog& log) : FLog(log) {}

  // false: every Begin is refused, as by a system that cannot give 1 ms.
  void SetGranting(bool granting) { FGranting = granting; }

  bool Begin() override;
  bool End() override;

 private:
  TCallLog& FLog;
  bool FGranting = true;
  TInstallation<Platform::ITimerResolution> FInstallation{this};
};

}  // namespace Quorvane::Testing
