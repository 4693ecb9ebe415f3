#include "tests/support/SleepDouble.h"

namespace Quorvane::Testing {

TSleepDouble::TSleepDouble(TCounterDouble& clock, TCallLog* log) : FClock(clock), FLog(log) {}

std::string TSleepDouble::SleepCall(uint32_t milliseconds) { return "Sleep(" + std::to_string(milliseconds) + ")"; }

void TSleepDouble::Sleep(uint32_t milliseconds) {
  FCalls.push_back(milliseconds);
  if (FLog != nullptr) FLog->Record(SleepCall(milliseconds));
  if (FSpy) FSpy();
  FClock.Advance(FClock.Frequency() * milliseconds / 1000);
}

}  // namespace Quorvane::Testing
