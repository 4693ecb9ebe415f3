// The system timer's resolution, raised to 1 ms for the span of a run of
// waits and given back afterwards. Where the system wakes sleeping threads
// on a coarse periodic tick (Windows: 15.6 ms unless a program asks for
// less), a wait of 100 ms overshoots by up to a tick; where each wait is
// made precise on its own (the sleep seam on POSIX), asking does nothing.
// One implementation per platform (TimerResolutionWindows.cpp,
// TimerResolutionPosix.cpp); tests install a double through
// TSeam<ITimerResolution>.
#pragma once

#include "platform/Seam.h"

namespace Quorvane::Platform {

// What a test installs in place of the system's timer resolution.
class ITimerResolution {
 public:
  // Asks for a 1 ms resolution; true when the system granted it.
  virtual bool Begin() = 0;
  // Gives back one granted request; true when the system took it.
  virtual bool End() = 0;

 protected:
  ~ITimerResolution() = default;
};

namespace TimerResolutionDetail {
bool SystemBegin();
bool SystemEnd();
}  // namespace TimerResolutionDetail

// Each granted Begin must be paired with one End; TMillisecondTimerResolution
// does the pairing.
[[nodiscard]] bool BeginMillisecondTimerResolution();
bool EndMillisecondTimerResolution();

// Holds the 1 ms resolution for its lifetime, however that ends (an
// exception included), and gives back only what was granted.
class TMillisecondTimerResolution {
 public:
  TMillisecondTimerResolution() : FGranted(BeginMillisecondTimerResolution()) {}
  ~TMillisecondTimerResolution() {
    if (FGranted) EndMillisecondTimerResolution();
  }

  TMillisecondTimerResolution(const TMillisecondTimerResolution&) = delete;
  TMillisecondTimerResolution& operator=(const TMillisecondTimerResolution&) = delete;

 private:
  bool FGranted;
};

}  // namespace Quorvane::Platform
