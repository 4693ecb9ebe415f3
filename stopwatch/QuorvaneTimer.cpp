#include "stopwatch/QuorvaneTimer.h"

#include "platform/ClassRegistry.h"
#include "platform/ExtendedProperty.h"
#include "platform/PerformanceCounter.h"

namespace Quorvane {

namespace {

constexpr int64_t MillisecondsPerSecond = 1000;

// later - earlier in two's-complement arithmetic: a counter that wrapped
// still gives the right difference, and one that went backwards a negative
// one, without signed overflow.
int64_t CountDifference(int64_t later, int64_t earlier) {
  return static_cast<int64_t>(static_cast<uint64_t>(later) - static_cast<uint64_t>(earlier));
}

constexpr TPropertyInfo TimerProperties[] = {
    Published<&TQuorvaneTimer::SetFrequency>("Frequency"),
    Published<&TQuorvaneTimer::SetTick>("Tick"),
};

}  // namespace

QUORVANE_REGISTERED_CLASS(TQuorvaneTimer, TComponent, .Properties = TimerProperties);

TQuorvaneTimer::TQuorvaneTimer(TComponent* owner) : TComponent(owner) {
  FElapsed = Extended();
  if (Platform::QueryPerformanceFrequency(FCountsPerSecond)) {
    FMsPerCount = Extended::FromInt64(MillisecondsPerSecond) / Extended::FromInt64(FCountsPerSecond);
    Platform::QueryPerformanceCounter(FStartCount);
  } else {
    FMsPerCount = Extended();
    FStartCount = 0;
  }
  FLastCount = FStartCount;
  FMeasuring = false;
}

void TQuorvaneTimer::Start() {
  Platform::QueryPerformanceCounter(FStartCount);
  FLastCount = FStartCount;
  FMeasuring = true;
}

void TQuorvaneTimer::Stop() {
  if (FMeasuring) {
    Platform::QueryPerformanceCounter(FStopCount);
    FElapsed = Extended::FromInt64(CountDifference(FStopCount, FStartCount)) * FMsPerCount;
    FLastCount = FStopCount;
  }
  FMeasuring = false;
}

Extended TQuorvaneTimer::Elapsed() {
  if (!FMeasuring) return FElapsed;
  const int64_t previous = FLastCount;
  Platform::QueryPerformanceCounter(FLastCount);
  // Returned from the register rather than read back from FElapsed: an
  // 80-bit store followed by an 80-bit load of it stalls store forwarding.
  const Extended split = Extended::FromInt64(CountDifference(FLastCount, previous)) * FMsPerCount;
  FElapsed = split;
  return split;
}

void TQuorvaneTimer::SetFrequency(int64_t) {}

void TQuorvaneTimer::SetTick(Extended) {}

}  // namespace Quorvane
