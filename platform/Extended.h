// Extended: the 80-bit type of every tick and measured value. One alias
// chooses the x87 hardware where long double is that format and the exact
// emulation everywhere else; both offer the same operations with the same
// bit-exact results.
#pragma once

#include "platform/PlatformFlags.h"

#if defined(QUORVANE_NATIVE_EXTENDED)
#include "platform/NativeExtended.h"
namespace Quorvane {
using Extended = TNativeExtended;
}
#else
#include "platform/SoftExtended.h"
namespace Quorvane {
using Extended = TSoftExtended;
}
#endif
