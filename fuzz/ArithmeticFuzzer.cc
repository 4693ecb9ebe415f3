// Two 80-bit patterns, an operation and the precision and rounding control
// of the x87 control word: the emulation gives the hardware's result bit for
// bit, NaNs included, whatever control word the caller left behind.
#include "platform/PlatformFlags.h"

#if !defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#error "the arithmetic fuzz target compares the emulation with the x87"
#endif

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/NativeExtended.h"
#include "platform/SoftExtended.h"
#include "tests/support/ExtendedOperation.h"
#include "tests/support/ScopedControlWord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace Quorvane;
  if (size < Fuzzing::ArithmeticInputBytes) return 0;
  const Fuzzing::TArithmeticInput input = Fuzzing::ReadArithmeticInput(data);
  const Testing::TBits emulated = Testing::Evaluate<TSoftExtended>(input.FOperands);
  Testing::TBits hardware;
  {
    const Testing::TScopedControlWord controlWord(input.FControlWord);
    hardware = Testing::Evaluate<TNativeExtended>(input.FOperands);
  }
  if (emulated != hardware) {
    std::fprintf(stderr, "%s under control word 0x%04X: hardware %s, emulation %s\n",
                 Testing::Describe(input.FOperands).c_str(), input.FControlWord, Testing::Hex(hardware).c_str(),
                 Testing::Hex(emulated).c_str());
    std::abort();
  }
  return 0;
}
