// The hardware path under a foreign x87 control word: some runtimes start
// threads at 53-bit precision, and every text must stay the same there.
#include "platform/PlatformFlags.h"

#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/Extended.h"
#include "platform/NativeExtended.h"
#include "tests/support/ScopedControlWord.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

constexpr uint16_t Precision53ToNearest = 0x027F;  // what Windows gives a new thread
constexpr uint16_t Precision64RoundUp = 0x0B7F;

using Testing::TScopedControlWord;

// 1000 / 1000570 at 64 bits: 0.000999430324714912499920..., whose 18-digit
// intermediate ends in 500.
constexpr uint16_t TickSignExponent = 0x3FF5;
constexpr uint64_t TickSignificand = 0x82FF511E5A1B51F3;

template <typename T>
void ExpectFullPrecisionTick() {
  const T tick = T::FromInt64(1000) / T::FromInt64(1000570);
  EXPECT_EQ(tick.SignExponent(), TickSignExponent);
  EXPECT_EQ(tick.Significand(), TickSignificand);
}

TEST(NativeExtendedTest, PlainLongDoubleLosesBitsUnder53BitPrecision) {
  TScopedControlWord precision53(Precision53ToNearest);
  volatile long double dividend = 1000.0L;
  volatile long double divisor = 1000570.0L;
  const long double plain = dividend / divisor;
  uint64_t significand;
  std::memcpy(&significand, &plain, sizeof significand);
  EXPECT_EQ(significand & 0x7FF, 0u) << "the hardware kept 64 bits: this test shows nothing";
}

TEST(NativeExtendedTest, OperationsKeepFullPrecisionUnderAForeignControlWord) {
  for (const uint16_t controlWord : {Precision53ToNearest, Precision64RoundUp}) {
    TScopedControlWord foreign(controlWord);
    ExpectFullPrecisionTick<TNativeExtended>();
    EXPECT_EQ(ValueText(Extended::FromInt64(1000) / Extended::FromInt64(1000570)), "0.000999430324714913");
    EXPECT_EQ(ValueText(Extended::FromInt64(7409581) * (Extended::FromInt64(1000) / Extended::FromInt64(1193180))),
              "6209.94401515279");
    const TNativeExtended half = TNativeExtended::FromInt64(5) / TNativeExtended::FromInt64(2);
    EXPECT_EQ(half.RoundToInt64(), 2);  // ties to even, even where the caller rounds up
    EXPECT_EQ(X87::ReadControlWord(), controlWord) << "the caller's control word is restored";
  }
}

}  // namespace
}  // namespace Quorvane

#endif
