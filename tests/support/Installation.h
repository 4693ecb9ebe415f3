// How a test double takes a seam's place: it holds a TInstallation as its
// last field, so that it is installed once the rest of it is built, and
// gone from the seam, with the double it replaced back in place, before
// the rest of it goes. Doubles of one seam therefore nest: the innermost
// answers, and each answers again once the ones inside it are gone.
#pragma once

#include <gtest/gtest.h>

#include "platform/Seam.h"

namespace Quorvane::Testing {

template <typename TInterface>
class TInstallation {
 public:
  explicit TInstallation(TInterface* installed)
      : FInstalled(installed), FReplaced(Platform::TSeam<TInterface>::Install(installed)) {}

  ~TInstallation() {
    // Only the innermost double may go; putting back what an outer one
    // replaced would leave the inner one installed after its end.
    if (Platform::TSeam<TInterface>::Install(FReplaced) != FInstalled)
      ADD_FAILURE() << "a double left its seam while one installed after it was still there";
  }

  TInstallation(const TInstallation&) = delete;
  TInstallation& operator=(const TInstallation&) = delete;

 private:
  TInterface* FInstalled;
  TInterface* FReplaced;
};

}  // namespace Quorvane::Testing
