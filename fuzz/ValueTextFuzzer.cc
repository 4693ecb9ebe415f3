// Any 80-bit pattern through the value text. The emulation's text and the
// hardware's are the same; no text is longer than MaxValueTextLength; every
// text reads back under the value text's grammar as the kind of value its
// bits are; a finite normal value's text lies within one unit of the exact
// value's 15th digit, and where one exact power of ten scales the value,
// its digits are exactly those of the model of both roundings.
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/ExtendedFormat.h"
#include "platform/PlatformFlags.h"
#include "tests/support/ExactDecimal.h"
#include "tests/support/RoundingModel.h"
#include "tests/support/ValueTextReading.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

namespace Format = ExtendedFormat;
using Testing::TValueTextReading;

[[noreturn]] void Fail(const char* what, Testing::TBits bits, const std::string& text) {
  std::fprintf(stderr, "%s: %s gave \"%s\"\n", what, Testing::Hex(bits).c_str(), text.c_str());
  std::abort();
}

TValueTextReading::TKind KindOf(Testing::TBits bits) {
  const uint16_t field = Format::ExponentField(bits.SignExponent);
  if (field == Format::ExponentMask) {
    const bool infinity = bits.Significand == Format::IntegerBit || (bits.Significand & Format::IntegerBit) == 0;
    return infinity ? TValueTextReading::TKind::Infinity : TValueTextReading::TKind::NaN;
  }
  // Denormals are written as zero, and so is an unnormal without any bit.
  if (field == 0 || bits.Significand == 0) return TValueTextReading::TKind::Zero;
  return TValueTextReading::TKind::Finite;
}

void Check(Testing::TBits bits) {
  const std::string text = ValueTextIn(Testing::ValueOf<TSoftExtended>(bits));
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
  if (ValueTextIn(Testing::ValueOf<TNativeExtended>(bits)) != text) Fail("the hardware's text differs", bits, text);
#endif
  if (text.size() > MaxValueTextLength) Fail("too long", bits, text);
  const std::optional<TValueTextReading> reading = Testing::ReadValueText(text, '.');
  if (!reading) Fail("breaks the grammar", bits, text);
  const TValueTextReading::TKind kind = KindOf(bits);
  const bool hasSign = kind == TValueTextReading::TKind::Infinity || kind == TValueTextReading::TKind::Finite;
  if (reading->Kind != kind || reading->Negative != (hasSign && Format::SignBit(bits.SignExponent)))
    Fail("the wrong kind of value", bits, text);

  if (kind != TValueTextReading::TKind::Finite || (bits.Significand & Format::IntegerBit) == 0) return;
  const Testing::TExactDecimal exact = Testing::ExactDecimalOf(bits.SignExponent, bits.Significand);
  if (!Testing::IsWithinOneUnitOfTheFifteenthDigit(*reading, exact)) Fail("not within one unit", bits, text);
  if (exact.Exponent >= Testing::LowestModelledExponent && exact.Exponent <= Testing::HighestModelledExponent &&
      Testing::RoundTwice(exact) != Testing::TRoundedDigits{reading->Digits, reading->Exponent})
    Fail("not the modelled digits", bits, text);
}

}  // namespace
}  // namespace Quorvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size >= Quorvane::Fuzzing::PatternBytes) Quorvane::Check(Quorvane::Fuzzing::ReadPattern(data));
  return 0;
}
