#include "tests/support/SleepDouble.h"

namespace Quorvane::Testing {

TSleepDouble::TSleepDouble(TCounterDouble& clock) : FClock(clock) { Platform::InstallSleeper(this); }

TSleepDouble::~TSleepDouble() { Platform::InstallSleeper(nullptr); }

void TSleepDouble::Sleep(uint32_t milliseconds) {
  FCalls.push_back(milliseconds);
  FClock.Advance(FClock.Frequency() * milliseconds / 1000);
}

}  // namespace Quorvane::Testing
