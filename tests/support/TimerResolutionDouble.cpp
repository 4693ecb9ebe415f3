/*
 * Logs each request before answering it, so a refused Begin still leaves its entry.
 */
#include "tests/support/TimerResolutionDouble.h"

namespace Quorvane::Testing {

bool TTimerResolutionDouble::Begin() {
  FLog.Record(BeginCall);
  return FGranting;
}

bool TTimerResolutionDouble::End() {
  FLog.Record(EndCall);
  return true;
}

}  // namespace Quorvane::Testing
