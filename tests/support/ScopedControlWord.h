// An x87 control word set for one scope and the previous one restored, for
// checking the hardware path under the precision and rounding control that a
// caller might leave behind.
#pragma once

#include "platform/PlatformFlags.h"

#if !defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#error "ScopedControlWord.h needs the x87"
#endif

#include <cstdint>

#include "platform/NativeExtended.h"

namespace Quorvane::Testing {

class TScopedControlWord {
 public:
  explicit TScopedControlWord(uint16_t controlWord) : FSaved(X87::ReadControlWord()) { Load(controlWord); }
  ~TScopedControlWord() { Load(FSaved); }

  TScopedControlWord(const TScopedControlWord&) = delete;
  TScopedControlWord& operator=(const TScopedControlWord&) = delete;

 private:
  static void Load(uint16_t controlWord) { asm volatile("fldcw %0" : : "m"(controlWord)); }
  uint16_t FSaved;
};

}  // namespace Quorvane::Testing
