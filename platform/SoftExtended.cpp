#include "platform/SoftExtended.h"

#include <bit>

#include "platform/WideInteger.h"

namespace Quorvane {

namespace {

using ExtendedFormat::ExponentBias;
using ExtendedFormat::ExponentMask;
using ExtendedFormat::IntegerBit;
using ExtendedFormat::SignificandBits;
using WideInteger::TUint128;

// The working forms.
//
// An operand unpacks into TUnpacked: its kind, its sign and, when finite
// and non-zero, an unbiased exponent and a normalised significand,
//   value = (-1)^Sign * Significand * 2^(Exponent - FractionBits),
// with the integer bit of Significand always set. Denormals and
// pseudo-denormals (exponent field 0) are normalised on the way in, so
// Exponent reaches below the smallest normal exponent by up to FractionBits.
// Invalid encodings (exponent field non-zero, integer bit clear) unpack as NaN.
//
// A result before rounding is an exponent and a TUint128 with its top bit set:
// High holds the 64 leading bits, Low the bits below them with bit 0 sticky
// (ORed with every non-zero bit dropped further down),
//   value = (-1)^sign * (High + Low / 2^64) * 2^(exponent - FractionBits).
// RoundAndPack rounds it once, to nearest, ties to even, at bit 0 of High,
// or higher up for a denormal result.
constexpr int FractionBits = SignificandBits - 1;
constexpr int32_t MinNormalExponent = 1 - ExponentBias;
constexpr uint64_t HalfOfLow = uint64_t{1} << (WideInteger::WordBits - 1);

enum class TKind { Zero, Finite, Infinity, NaN };

struct TUnpacked {
  TKind Kind = TKind::Zero;
  bool Sign = false;
  int32_t Exponent = 0;
  uint64_t Significand = 0;
};

TUnpacked Special(TKind kind, bool sign) { return TUnpacked{kind, sign, 0, 0}; }

TUnpacked Unpack(TSoftExtended value) {
  const bool sign = ExtendedFormat::SignBit(value.SignExponent());
  const int32_t field = ExtendedFormat::ExponentField(value.SignExponent());
  const uint64_t significand = value.Significand();
  if (field == 0) {
    if (significand == 0) return Special(TKind::Zero, sign);
    const int shift = std::countl_zero(significand);
    return TUnpacked{TKind::Finite, sign, MinNormalExponent - shift, significand << shift};
  }
  // Unnormals, pseudo-infinities and pseudo-NaNs: invalid operands.
  if ((significand & IntegerBit) == 0) return Special(TKind::NaN, sign);
  if (field == ExponentMask) return Special(significand == IntegerBit ? TKind::Infinity : TKind::NaN, sign);
  return TUnpacked{TKind::Finite, sign, field - ExponentBias, significand};
}

TSoftExtended Pack(bool sign, int32_t field, uint64_t significand) {
  const unsigned signBit = sign ? ExtendedFormat::SignMask : 0u;
  return TSoftExtended::FromBits(static_cast<uint16_t>(signBit | static_cast<unsigned>(field)), significand);
}

TSoftExtended Zero(bool sign) { return Pack(sign, 0, 0); }
TSoftExtended Infinity(bool sign) { return Pack(sign, ExponentMask, IntegerBit); }
TSoftExtended DefaultNaN() {
  return TSoftExtended::FromBits(ExtendedFormat::DefaultNaNSignExponent, ExtendedFormat::DefaultNaNSignificand);
}

bool IsNaNEncoding(TSoftExtended value) {
  return ExtendedFormat::ExponentField(value.SignExponent()) == ExponentMask &&
         (value.Significand() & IntegerBit) != 0 && value.Significand() != IntegerBit;
}

// Unnormals, pseudo-infinities and pseudo-NaNs: a non-zero exponent field
// without the integer bit.
bool IsInvalidEncoding(TSoftExtended value) {
  return ExtendedFormat::ExponentField(value.SignExponent()) != 0 && (value.Significand() & IntegerBit) == 0;
}

TSoftExtended Quietened(TSoftExtended nan) {
  return TSoftExtended::FromBits(nan.SignExponent(), nan.Significand() | ExtendedFormat::QuietBit);
}

// The result of an operation with a NaN or invalid operand, chosen as the
// x87 chooses it: any invalid operand gives the default NaN, even beside a
// NaN; a single NaN is passed on; of two NaNs the one with the larger
// significand wins (so a quiet one beats a signalling one, whose quiet bit
// is clear), and of two with equal significands the positive one. The NaN
// passed on is made quiet. Precondition: a or b is a NaN or invalid.
TSoftExtended NaNResult(TSoftExtended a, TSoftExtended b) {
  if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) return DefaultNaN();
  if (!IsNaNEncoding(b)) return Quietened(a);
  if (!IsNaNEncoding(a)) return Quietened(b);
  if (a.Significand() != b.Significand()) return Quietened(a.Significand() > b.Significand() ? a : b);
  return Quietened(ExtendedFormat::SignBit(a.SignExponent()) ? b : a);
}

// Whether High goes up by one when Low is rounded away, to nearest, ties to even.
bool RoundsUp(TUint128 value) { return value.Low > HalfOfLow || (value.Low == HalfOfLow && (value.High & 1) != 0); }

// Rounds a result in the working form (top bit set) to the format. Below the
// normal range the significand is first shifted to the denormal position, so
// that the single rounding happens at the precision the denormal keeps.
TSoftExtended RoundAndPack(bool sign, int32_t exponent, TUint128 significand) {
  int32_t field = exponent + ExponentBias;
  if (field >= ExponentMask) return Infinity(sign);
  if (field < 1) {
    significand = WideInteger::ShiftRightSticky(significand, 1 - field);
    field = 0;
  }
  uint64_t rounded = significand.High;
  if (RoundsUp(significand)) {
    ++rounded;
    // All ones carried out of the significand; a carry into the all-ones
    // field leaves exactly the encoding of infinity.
    if (rounded == 0) {
      rounded = IntegerBit;
      ++field;
    }
  }
  // A denormal that rounded up into the integer bit is the smallest normal.
  if (field == 0 && (rounded & IntegerBit) != 0) field = 1;
  return Pack(sign, field, rounded);
}

// The exact value (-1)^sign * magnitude.
TSoftExtended PackInteger(bool sign, uint64_t magnitude) {
  if (magnitude == 0) return Zero(sign);
  const int shift = std::countl_zero(magnitude);
  return Pack(sign, ExponentBias + FractionBits - shift, magnitude << shift);
}

}  // namespace

TSoftExtended TSoftExtended::FromInt64(int64_t value) {
  const bool negative = value < 0;
  const uint64_t bits = static_cast<uint64_t>(value);
  // Negation modulo 2^64 gives the magnitude, INT64_MIN's included.
  return PackInteger(negative, negative ? 0 - bits : bits);
}

TSoftExtended operator*(TSoftExtended a, TSoftExtended b) {
  const TUnpacked x = Unpack(a);
  const TUnpacked y = Unpack(b);
  const bool sign = x.Sign != y.Sign;
  if (x.Kind == TKind::NaN || y.Kind == TKind::NaN) return NaNResult(a, b);
  if (x.Kind == TKind::Infinity || y.Kind == TKind::Infinity)
    return x.Kind == TKind::Zero || y.Kind == TKind::Zero ? DefaultNaN() : Infinity(sign);
  if (x.Kind == TKind::Zero || y.Kind == TKind::Zero) return Zero(sign);
  // Two significands in [2^63, 2^64) give a product in [2^126, 2^128).
  TUint128 product = WideInteger::Multiply64x64(x.Significand, y.Significand);
  int32_t exponent = x.Exponent + y.Exponent + 1;
  if ((product.High & IntegerBit) == 0) {
    product = TUint128{(product.High << 1) | (product.Low >> (WideInteger::WordBits - 1)), product.Low << 1};
    --exponent;
  }
  return RoundAndPack(sign, exponent, product);
}

TSoftExtended operator/(TSoftExtended a, TSoftExtended b) {
  const TUnpacked x = Unpack(a);
  const TUnpacked y = Unpack(b);
  const bool sign = x.Sign != y.Sign;
  if (x.Kind == TKind::NaN || y.Kind == TKind::NaN) return NaNResult(a, b);
  if (x.Kind == TKind::Infinity) return y.Kind == TKind::Infinity ? DefaultNaN() : Infinity(sign);
  if (y.Kind == TKind::Infinity) return Zero(sign);
  if (x.Kind == TKind::Zero) return y.Kind == TKind::Zero ? DefaultNaN() : Zero(sign);
  if (y.Kind == TKind::Zero) return Infinity(sign);
  // Scale the dividend by 2^64 when its significand is the smaller, by 2^63
  // otherwise, so that the first quotient word lies in [2^63, 2^64); a second
  // word gives the bits below it, and its remainder the sticky bit.
  const bool smaller = x.Significand < y.Significand;
  const TUint128 dividend =
      smaller ? TUint128{x.Significand, 0} : TUint128{x.Significand >> 1, x.Significand << (WideInteger::WordBits - 1)};
  const WideInteger::TDivision first = WideInteger::Divide128By64(dividend, y.Significand);
  const WideInteger::TDivision second = WideInteger::Divide128By64(TUint128{first.Remainder, 0}, y.Significand);
  const TUint128 quotient{first.Quotient, second.Quotient | (second.Remainder != 0 ? 1u : 0u)};
  return RoundAndPack(sign, x.Exponent - y.Exponent - (smaller ? 1 : 0), quotient);
}

int64_t TSoftExtended::RoundToInt64() const {
  constexpr auto Indefinite = static_cast<int64_t>(IntegerBit);
  const TUnpacked x = Unpack(*this);
  if (x.Kind == TKind::Zero) return 0;
  // NaNs, infinities, invalid encodings and magnitudes from 2^63 up, where
  // only -2^63 itself fits, and it is the indefinite pattern anyway.
  if (x.Kind != TKind::Finite || x.Exponent >= FractionBits) return Indefinite;
  // Integer part in High, fraction in Low; at least one bit is fraction, so
  // the rounded magnitude is at most 2^63.
  const TUint128 split = WideInteger::ShiftRightSticky(TUint128{x.Significand, 0}, FractionBits - x.Exponent);
  const uint64_t magnitude = split.High + (RoundsUp(split) ? 1 : 0);
  if (!x.Sign && magnitude == IntegerBit) return Indefinite;  // rounded up to 2^63
  return static_cast<int64_t>(x.Sign ? 0 - magnitude : magnitude);
}

}  // namespace Quorvane
