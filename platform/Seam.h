// What every platform seam (counter, sleep, regional settings, timer
// resolution) shares: the one stand-in a test may install in place of the
// system, kept per interface. Each seam's operations ask Installed() first
// and go to the system's own functions when it is nullptr.
#pragma once

#include <utility>

namespace Quorvane::Platform {

template <typename TInterface>
class TSeam {
 public:
  // The stand-in that answers for the system, or nullptr for the system's own.
  static TInterface* Installed() { return FInstalled; }

  // Makes replacement answer from now on (nullptr: the system again) and
  // returns the one it replaces, so that whoever installs can put that one
  // back and stand-ins nest. Tests only.
  static TInterface* Install(TInterface* replacement) { return std::exchange(FInstalled, replacement); }

 private:
  static inline TInterface* FInstalled = nullptr;
};

}  // namespace Quorvane::Platform
