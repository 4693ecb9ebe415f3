// TQuorvaneTimer: the stopwatch component. It reads the performance counter
// and turns differences between readings into milliseconds in extended
// arithmetic; one measurement at a time, started, split any number of
// times and stopped. Every operation takes at most one counter reading and
// allocates nothing.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Extended.h"

namespace Quorvane {

class TQuorvaneTimer : public TComponent {
 public:
  QUORVANE_COMPONENT_CLASS();

  // Queries the counter's frequency and derives the tick; without a counter
  // the tick and every measured value are 0.
  explicit TQuorvaneTimer(TComponent* owner);

  // Begins a measurement, restarting one in progress.
  void Start();
  // Ends the measurement in progress, fixing Elapsed to the total since Start.
  void Stop();
  // While measuring: the milliseconds since the previous mark (Start or the
  // previous Elapsed), moving the mark to now. Otherwise the stored value.
  Extended Elapsed();

  bool Measuring() const { return FMeasuring; }

  // Counts per second, and milliseconds per count. Their writers exist for
  // stored layouts and discard the value: both always hold what the
  // constructor derived from the counter.
  int64_t Frequency() const { return FCountsPerSecond; }
  void SetFrequency(int64_t value);
  Extended Tick() const { return FMsPerCount; }
  void SetTick(Extended value);

 private:
  bool FMeasuring = false;
  int64_t FLastCount = 0;
  int64_t FStartCount = 0;
  int64_t FStopCount = 0;
  Extended FElapsed;
  int64_t FCountsPerSecond = 0;
  Extended FMsPerCount;
};

}  // namespace Quorvane
