// The emulated 80-bit extended type: boundary cases as one table of raw bits,
// which runs on every platform, and, where the x87 hardware exists, a
// comparison with it bit for bit, the choice of NaN included, on random
// operands over all exponents and encodings.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/ExtendedFormat.h"
#include "platform/PlatformFlags.h"
#include "platform/SoftExtended.h"
#include "tests/support/ExtendedOperation.h"
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#include "platform/NativeExtended.h"
#endif

namespace Quorvane {
namespace {

using ExtendedFormat::ExponentBias;
using ExtendedFormat::ExponentMask;
using ExtendedFormat::IntegerBit;
using ExtendedFormat::QuietBit;
using ExtendedFormat::SignificandBits;
using Testing::Describe;
using Testing::Evaluate;
using Testing::Hex;
using Testing::TBits;
using Testing::TOperands;
using Testing::TOperation;

struct TBoundaryCase {
  const char* Name;
  TOperands Operands;
  TBits Expected;
};

constexpr TBoundaryCase Multiply(const char* name, TBits a, TBits b, TBits expected) {
  return TBoundaryCase{name, TOperands{TOperation::Multiply, a, b, 0}, expected};
}
constexpr TBoundaryCase Divide(const char* name, TBits a, TBits b, TBits expected) {
  return TBoundaryCase{name, TOperands{TOperation::Divide, a, b, 0}, expected};
}
constexpr TBoundaryCase Round(const char* name, TBits a, int64_t expected) {
  return TBoundaryCase{name, TOperands{TOperation::RoundToInt64, a, TBits{}, 0},
                       TBits{0, static_cast<uint64_t>(expected)}};
}
constexpr TBoundaryCase Abs(const char* name, TBits a, TBits expected) {
  return TBoundaryCase{name, TOperands{TOperation::Abs, a, TBits{}, 0}, expected};
}
constexpr TBoundaryCase Convert(const char* name, int64_t integer, TBits expected) {
  return TBoundaryCase{name, TOperands{TOperation::FromInt64, TBits{}, TBits{}, integer}, expected};
}

// Inputs and results as raw bits {sign and exponent, significand}; every
// expected value is what the x87 gives at 64-bit precision, rounding to
// nearest. 0x3FFF:8000000000000000 is 1, 0x4000:8000000000000000 is 2,
// 0x0001:8000000000000000 the smallest normal, 0x7FFE:FFFFFFFFFFFFFFFF the
// largest finite value.
constexpr TBoundaryCase BoundaryCases[] = {
    // 1.5 * (1 + k ulp) = 1.5 + 1.5k ulp, exactly halfway for odd k.
    Multiply("MultiplyTieRoundsUpToEven", {0x3FFF, 0xC000000000000000}, {0x3FFF, 0x8000000000000001},
             {0x3FFF, 0xC000000000000002}),
    Multiply("MultiplyTieRoundsDownToEven", {0x3FFF, 0xC000000000000000}, {0x3FFF, 0x8000000000000003},
             {0x3FFF, 0xC000000000000004}),
    // A product just below 2 whose 64 leading bits are all ones and round up.
    Multiply("MultiplyRoundingCarriesOutOfSignificand", {0x3FFF, 0xA16363698B529B4A}, {0x3FFF, 0xCB09D0DE2A973667},
             {0x4000, 0x8000000000000000}),
    Multiply("MultiplyRoundingCarriesIntoOverflow", {0x7FFE, 0xA16363698B529B4A}, {0x3FFF, 0xCB09D0DE2A973667},
             {0x7FFF, 0x8000000000000000}),
    Multiply("LargestFiniteTimesTwoOverflows", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x4000, 0x8000000000000000},
             {0x7FFF, 0x8000000000000000}),
    Multiply("NegativeOverflowIsNegativeInfinity", {0xFFFE, 0xFFFFFFFFFFFFFFFF}, {0x7FFE, 0xFFFFFFFFFFFFFFFF},
             {0xFFFF, 0x8000000000000000}),
    Multiply("LargestFiniteTimesJustBelowOneStaysFinite", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0xFFFFFFFFFFFFFFFF},
             {0x7FFE, 0xFFFFFFFFFFFFFFFE}),
    Divide("LargestFiniteOverHalfOverflows", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0x8000000000000000},
           {0x7FFF, 0x8000000000000000}),
    Divide("OneThirdRoundsUp", {0x3FFF, 0x8000000000000000}, {0x4000, 0xC000000000000000},
           {0x3FFD, 0xAAAAAAAAAAAAAAAB}),
    Divide("SmallestNormalOverLargestFiniteUnderflowsToZero", {0x0001, 0x8000000000000000},
           {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}),
    Divide("SmallestNormalHalvedIsDenormal", {0x0001, 0x8000000000000000}, {0x4000, 0x8000000000000000},
           {0x0000, 0x4000000000000000}),
    Multiply("SmallestDenormalTimesOne", {0x0000, 0x0000000000000001}, {0x3FFF, 0x8000000000000000},
             {0x0000, 0x0000000000000001}),
    Divide("SmallestDenormalHalvedTiesToZero", {0x0000, 0x0000000000000001}, {0x4000, 0x8000000000000000},
           {0x0000, 0x0000000000000000}),
    Divide("ThreeSmallestDenormalsHalvedTieUp", {0x0000, 0x0000000000000003}, {0x4000, 0x8000000000000000},
           {0x0000, 0x0000000000000002}),
    Multiply("SmallestDenormalTimesThreeQuartersRoundsUp", {0x0000, 0x0000000000000001}, {0x3FFE, 0xC000000000000000},
             {0x0000, 0x0000000000000001}),
    // Exact quotients only tie where the denormal has fewer bits to keep.
    Divide("DenormalQuotientTieRoundsDownToEven", {0x0001, 0x8000000000000001}, {0x4000, 0x8000000000000000},
           {0x0000, 0x4000000000000000}),
    Divide("DenormalQuotientTieRoundsUpToEven", {0x0001, 0x8000000000000003}, {0x4000, 0x8000000000000000},
           {0x0000, 0x4000000000000002}),
    Multiply("DenormalTieRoundsUpToSmallestNormal", {0x0001, 0x8000000000000000}, {0x3FFE, 0xFFFFFFFFFFFFFFFF},
             {0x0001, 0x8000000000000000}),
    Multiply("LargestDenormalRoundsUpToSmallestNormal", {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001},
             {0x0001, 0x8000000000000000}),
    Divide("InexactDenormalQuotient", {0x8005, 0x9999999999999999}, {0x4005, 0xF0F0F0F0F0F0F0F1},
           {0x8000, 0x1466666666666666}),
    Multiply("ProductOfDenormalsUnderflowsToNegativeZero", {0x0000, 0x4000000000000000}, {0x8000, 0x4000000000000000},
             {0x8000, 0x0000000000000000}),
    Multiply("DenormalTimesLargeIsNormal", {0x0000, 0x0000000000000003}, {0x7FFE, 0x8000000000000000},
             {0x3FC2, 0xC000000000000000}),
    Divide("DenormalOverDenormalIsNormal", {0x0000, 0x0000000000000003}, {0x0000, 0x0000000000000001},
           {0x4000, 0xC000000000000000}),
    // Exponent field 0 with the integer bit set counts as if the field were 1.
    Multiply("PseudoDenormalOperandActsAsNormal", {0x0000, 0x8000000000000000}, {0x3FFF, 0x8000000000000000},
             {0x0001, 0x8000000000000000}),
    Multiply("NegativeZeroTimesPositive", {0x8000, 0x0000000000000000}, {0x4001, 0xA000000000000000},
             {0x8000, 0x0000000000000000}),
    Multiply("NegativeZeroTimesNegativeZero", {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000},
             {0x0000, 0x0000000000000000}),
    Divide("PositiveZeroOverNegative", {0x0000, 0x0000000000000000}, {0xC000, 0xC000000000000000},
           {0x8000, 0x0000000000000000}),
    Divide("NegativeOverInfinityIsNegativeZero", {0xC001, 0xA000000000000000}, {0x7FFF, 0x8000000000000000},
           {0x8000, 0x0000000000000000}),
    Multiply("UnderflowKeepsSign", {0x8001, 0x8000000000000000}, {0x0001, 0x8000000000000000},
             {0x8000, 0x0000000000000000}),
    Multiply("InfinityTimesNegative", {0x7FFF, 0x8000000000000000}, {0xC000, 0x8000000000000000},
             {0xFFFF, 0x8000000000000000}),
    Multiply("InfinityTimesDenormal", {0x7FFF, 0x8000000000000000}, {0x0000, 0x0000000000000001},
             {0x7FFF, 0x8000000000000000}),
    Divide("NegativeInfinityOverPositiveZero", {0xFFFF, 0x8000000000000000}, {0x0000, 0x0000000000000000},
           {0xFFFF, 0x8000000000000000}),
    Divide("FiniteOverNegativeZero", {0x4001, 0xA000000000000000}, {0x8000, 0x0000000000000000},
           {0xFFFF, 0x8000000000000000}),
    Divide("InfinityOverFinite", {0x7FFF, 0x8000000000000000}, {0x4000, 0x8000000000000000},
           {0x7FFF, 0x8000000000000000}),
    Multiply("InfinityTimesZeroIsNaN", {0x7FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000},
             {0xFFFF, 0xC000000000000000}),
    Multiply("ZeroTimesInfinityIsNaN", {0x8000, 0x0000000000000000}, {0x7FFF, 0x8000000000000000},
             {0xFFFF, 0xC000000000000000}),
    Divide("ZeroOverZeroIsNaN", {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000},
           {0xFFFF, 0xC000000000000000}),
    Divide("InfinityOverInfinityIsNaN", {0x7FFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000},
           {0xFFFF, 0xC000000000000000}),
    Multiply("UnnormalOperandIsNaN", {0x3FFF, 0x4000000000000000}, {0x3FFF, 0x8000000000000000},
             {0xFFFF, 0xC000000000000000}),
    Divide("PseudoInfinityOperandIsNaN", {0x3FFF, 0x8000000000000000}, {0x7FFF, 0x0000000000000000},
           {0xFFFF, 0xC000000000000000}),
    Multiply("QuietNaNOperandIsNaN", {0x7FFF, 0xC000000000000000}, {0x3FFF, 0x8000000000000000},
             {0x7FFF, 0xC000000000000000}),
    Divide("SignalingNaNOperandIsNaN", {0x3FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000001},
           {0x7FFF, 0xC000000000000001}),
    // Which NaN comes out: an invalid operand gives the default NaN even
    // beside a NaN; of two NaNs the larger significand wins, compared before
    // quietening, and of two equal ones the positive; the NaN comes out quiet.
    Multiply("NaNTimesZeroPassesTheNaNOn", {0x7FFF, 0xC000000000000003}, {0x0000, 0x0000000000000000},
             {0x7FFF, 0xC000000000000003}),
    Divide("InfinityOverNaNPassesTheNaNOn", {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000005},
           {0xFFFF, 0xC000000000000005}),
    Multiply("PseudoDenormalBesideSignallingNaNIsValid", {0x0000, 0x8000000000000000}, {0xFFFF, 0x8000000000000009},
             {0xFFFF, 0xC000000000000009}),
    Multiply("LargerSecondSignificandWins", {0x7FFF, 0xC000000000000001}, {0xFFFF, 0xC000000000000002},
             {0xFFFF, 0xC000000000000002}),
    Divide("LargerFirstSignificandWins", {0xFFFF, 0xC000000000000002}, {0x7FFF, 0xC000000000000001},
           {0xFFFF, 0xC000000000000002}),
    Multiply("LargerOfTwoSignallingNaNsWinsQuietened", {0x7FFF, 0x8000000000000003}, {0xFFFF, 0x8000000000000005},
             {0xFFFF, 0xC000000000000005}),
    // Quietened, the signalling NaN's significand would be the larger.
    Divide("QuietNaNBeatsSignallingOneWithLargerPayload", {0x7FFF, 0xBFFFFFFFFFFFFFFF}, {0xFFFF, 0xC000000000000000},
           {0xFFFF, 0xC000000000000000}),
    // Quietened, the two would be equal and the positive one would win.
    Multiply("QuietNaNBeatsSignallingOneWithEqualPayload", {0x7FFF, 0x8000000000000001}, {0xFFFF, 0xC000000000000001},
             {0xFFFF, 0xC000000000000001}),
    Multiply("EqualSignificandsPositiveSecondWins", {0xFFFF, 0xC000000000000007}, {0x7FFF, 0xC000000000000007},
             {0x7FFF, 0xC000000000000007}),
    Divide("EqualSignificandsPositiveFirstWins", {0x7FFF, 0xC000000000000007}, {0xFFFF, 0xC000000000000007},
           {0x7FFF, 0xC000000000000007}),
    Multiply("UnnormalBesideNaNGivesDefaultNaN", {0x7FFF, 0xC000000000000001}, {0x3FFF, 0x4000000000000000},
             {0xFFFF, 0xC000000000000000}),
    Divide("PseudoNaNBesideNaNGivesDefaultNaN", {0x7FFF, 0x4000000000000001}, {0x7FFF, 0xC000000000000005},
           {0xFFFF, 0xC000000000000000}),
    Multiply("NaNBesidePseudoInfinityGivesDefaultNaN", {0x7FFF, 0xFFFFFFFFFFFFFFFF}, {0x7FFF, 0x0000000000000000},
             {0xFFFF, 0xC000000000000000}),
    // The tick: 1000 divided by the counter frequency.
    Divide("TickAt1193180CountsPerSecond", {0x4008, 0xFA00000000000000}, {0x4013, 0x91A6E00000000000},
           {0x3FF4, 0xDBB3B47E9ED43E7F}),
    Divide("TickAt1000570CountsPerSecond", {0x4008, 0xFA00000000000000}, {0x4012, 0xF447A00000000000},
           {0x3FF5, 0x82FF511E5A1B51F3}),
    Divide("TickAt10000000CountsPerSecond", {0x4008, 0xFA00000000000000}, {0x4016, 0x9896800000000000},
           {0x3FF1, 0xD1B71758E219652C}),
    Round("RoundHalfTiesToZero", {0x3FFE, 0x8000000000000000}, 0),
    Round("RoundOneAndAHalfTiesToTwo", {0x3FFF, 0xC000000000000000}, 2),
    Round("RoundTwoAndAHalfTiesToTwo", {0x4000, 0xA000000000000000}, 2),
    Round("RoundNegativeHalfTiesToZero", {0xBFFE, 0x8000000000000000}, 0),
    Round("RoundNegativeThreeAndAHalfTiesToFour", {0xC000, 0xE000000000000000}, -4),
    Round("RoundJustBelowHalfToZero", {0x3FFD, 0xFFFFFFFFFFFFFFFF}, 0),
    Round("RoundJustAboveHalfToOne", {0x3FFE, 0x8000000000000001}, 1),
    // 2^63 - 1/2 ties to the even 2^63, one past the largest int64.
    Round("RoundLastFractionCarriesOutOfRange", {0x403D, 0xFFFFFFFFFFFFFFFF}, INT64_MIN),
    Round("RoundNegativeLastFractionTiesToInt64Min", {0xC03D, 0xFFFFFFFFFFFFFFFF}, INT64_MIN),
    Round("RoundLargestInt64", {0x403D, 0xFFFFFFFFFFFFFFFE}, INT64_MAX),
    Round("RoundInt64Min", {0xC03E, 0x8000000000000000}, INT64_MIN),
    Round("RoundTwoTo63IsOutOfRange", {0x403E, 0x8000000000000000}, INT64_MIN),
    Round("RoundLargestFiniteIsOutOfRange", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, INT64_MIN),
    // Eighteen-digit values with a half: x / 16 for 0x403A.
    Round("RoundEighteenDigitTieDownToEven", {0x403A, 0xDDF7D4C7AFCF0008}, 0x0DDF7D4C7AFCF000),
    Round("RoundEighteenDigitTieUpToEven", {0x403A, 0xDDF7D4C7AFCF0018}, 0x0DDF7D4C7AFCF002),
    Round("RoundDenormalToZero", {0x0000, 0x7FFFFFFFFFFFFFFF}, 0),
    Round("RoundNegativeDenormalToZero", {0x8000, 0x0000000000000001}, 0),
    Round("RoundPseudoDenormalToZero", {0x0000, 0x8000000000000000}, 0),
    Round("RoundNegativeZero", {0x8000, 0x0000000000000000}, 0),
    Round("RoundNegativeInfinityIsIndefinite", {0xFFFF, 0x8000000000000000}, INT64_MIN),
    Round("RoundNaNIsIndefinite", {0x7FFF, 0xC000000000000000}, INT64_MIN),
    Round("RoundUnnormalIsIndefinite", {0x4000, 0x0000000000000001}, INT64_MIN),
    Abs("AbsClearsTheSign", {0xBFFF, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}),
    Abs("AbsOfNegativeZero", {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}),
    Abs("AbsKeepsANaNsPayload", {0xFFFF, 0xC000000000000001}, {0x7FFF, 0xC000000000000001}),
    Abs("AbsKeepsAnUnnormal", {0xC000, 0x0000000000000001}, {0x4000, 0x0000000000000001}),
    Convert("ConvertZero", 0, {0x0000, 0x0000000000000000}),
    Convert("ConvertMinusOne", -1, {0xBFFF, 0x8000000000000000}),
    Convert("ConvertThousand", 1000, {0x4008, 0xFA00000000000000}),
    Convert("ConvertInt64Min", INT64_MIN, {0xC03E, 0x8000000000000000}),
    Convert("ConvertInt64Max", INT64_MAX, {0x403D, 0xFFFFFFFFFFFFFFFE}),
};

TEST(SoftExtendedTest, BoundaryCasesGiveTheTabledBits) {
  for (const TBoundaryCase& row : BoundaryCases) {
    const TBits result = Evaluate<TSoftExtended>(row.Operands);
    EXPECT_TRUE(result == row.Expected) << row.Name << ": " << Describe(row.Operands) << " gave " << Hex(result)
                                        << ", tabled " << Hex(row.Expected);
  }
}

#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)

TEST(SoftExtendedTest, HardwareGivesTheTabledBits) {
  for (const TBoundaryCase& row : BoundaryCases) {
    const TBits hardware = Evaluate<TNativeExtended>(row.Operands);
    EXPECT_TRUE(hardware == row.Expected) << row.Name << ": " << Describe(row.Operands) << " gave " << Hex(hardware)
                                          << " on the hardware, tabled " << Hex(row.Expected);
  }
}

constexpr uint64_t RandomSeed = 0x9E37'79B9'7F4A'7C15;
constexpr int RandomCases = 1'000'000;
constexpr int MaxReportedMismatches = 5;

// Random operands over every exponent field, with extra weight where
// rounding is delicate: near the underflow and overflow boundaries, near 1
// (for rounding to an integer), significands with few bits set (exact
// results and ties) or nearly all set (carries), and the special and
// invalid encodings.
class TOperandSource {
 public:
  explicit TOperandSource(uint64_t seed) : FEngine(seed) {}

  TOperands Draw(TOperation operation) {
    switch (operation) {
      case TOperation::Multiply:
      case TOperation::Divide: return Pair(operation);
      case TOperation::RoundToInt64: return TOperands{operation, Below(2) == 0 ? Operand() : NearOne(), TBits{}, 0};
      case TOperation::Abs: return TOperands{operation, Operand(), TBits{}, 0};
      case TOperation::FromInt64: return TOperands{operation, TBits{}, TBits{}, Integer()};
    }
    return TOperands{};
  }

  // A multiply or divide whose operands are mostly NaNs and invalid
  // encodings, their significands often from a handful of small payloads so
  // that equal significands and sign ties come up.
  TOperands DrawNaNs(TOperation operation) { return TOperands{operation, NaNOrInvalid(), NaNOrInvalid(), 0}; }

 private:
  uint64_t Below(uint64_t bound) { return FEngine() % bound; }
  bool Sign() { return (FEngine() & 1) != 0; }

  // One pair in three is steered so that the result's exponent lands near
  // the underflow or the overflow boundary; half of those also have an exact
  // result just beside a power of two, where rounding carries.
  TOperands Pair(TOperation operation) {
    const TBits a = Operand();
    const int field = ExtendedFormat::ExponentField(a.SignExponent);
    const int target = Below(2) == 0 ? 4 - static_cast<int>(Below(SignificandBits + 12))
                                     : ExponentMask - 4 + static_cast<int>(Below(6));
    const int otherField =
        operation == TOperation::Multiply ? target - field + ExponentBias : field - target + ExponentBias;
    if (Below(3) != 0 || otherField < 1 || otherField >= ExponentMask) return TOperands{operation, a, Operand(), 0};
    const bool partner = Below(2) == 0 && (a.Significand & IntegerBit) != 0;
    const uint64_t significand = partner ? Partner(operation, a.Significand) : Significand();
    return TOperands{operation, a, Signed(Sign(), otherField, significand), 0};
  }

  // A second significand that puts the exact product (or quotient) with the
  // first within a few units of a power of two: the first's reciprocal for
  // multiply, the first itself for divide, nudged by up to 4 units either way.
  uint64_t Partner(TOperation operation, uint64_t significand) {
    const TNativeExtended one = TNativeExtended::FromBits(ExponentBias, IntegerBit);
    const uint64_t base = operation == TOperation::Multiply
                              ? (one / TNativeExtended::FromBits(ExponentBias, significand)).Significand()
                              : significand;
    const uint64_t nudged = base + Below(9) - 4;
    return (nudged & IntegerBit) != 0 ? nudged : base;
  }

  uint64_t Significand() {
    const uint64_t bits = FEngine();
    switch (Below(8)) {
      case 0:  // a power of two, which scales the other operand exactly
        return IntegerBit;
      case 1: return IntegerBit | (bits & ~(~uint64_t{0} >> Below(SignificandBits)));
      case 2: return ~(bits >> (1 + Below(SignificandBits - 1)));
      default: return IntegerBit | bits;
    }
  }

  int Field() {
    switch (Below(10)) {
      case 0:
      case 1: return static_cast<int>(Below(SignificandBits + 8));
      case 2: return ExponentMask - static_cast<int>(Below(SignificandBits + 8));
      default: return static_cast<int>(Below(ExponentMask + 1));
    }
  }

  TBits Signed(bool sign, int field, uint64_t significand) {
    return TBits{static_cast<uint16_t>((sign ? ExtendedFormat::SignMask : 0) | field), significand};
  }

  // A normal operand with the given exponent field where that is a normal
  // field, else any operand.
  TBits WithField(int field) {
    if (field < 1 || field >= ExponentMask) return Operand();
    return Signed(Sign(), field, Significand());
  }

  // From 1/4 up to 2^66, where rounding to an integer has work to do and
  // the int64 range ends.
  TBits NearOne() { return WithField(ExponentBias - 2 + static_cast<int>(Below(SignificandBits + 4))); }

  TBits Operand() {
    static constexpr TBits Specials[] = {
        {0x0000, 0x0000000000000000},  // zero
        {0x7FFF, 0x8000000000000000},  // infinity
        {0x7FFF, 0xC000000000000000},  // quiet NaN
        {0x7FFF, 0x8000000000000001},  // signalling NaN
        {0x7FFF, 0x0000000000000000},  // pseudo-infinity
        {0x7FFF, 0x4000000000000000},  // pseudo-NaN
        {0x0000, 0x8000000000000000},  // pseudo-denormal
        {0x0000, 0x0000000000000001},  // smallest denormal
        {0x0000, 0x7FFFFFFFFFFFFFFF},  // largest denormal
        {0x0001, 0x8000000000000000},  // smallest normal
        {0x7FFE, 0xFFFFFFFFFFFFFFFF},  // largest finite
        {0x3FFF, 0x8000000000000000},  // one
    };
    const bool sign = Sign();
    switch (Below(16)) {
      case 0: {
        const TBits special = Specials[Below(std::size(Specials))];
        return Signed(sign, special.SignExponent, special.Significand);
      }
      case 1:  // unnormal, pseudo-infinity or pseudo-NaN
        return Signed(sign, 1 + static_cast<int>(Below(ExponentMask)), FEngine() & ~IntegerBit);
      default: {
        const int field = Field();
        const uint64_t significand = Significand();
        // Field 0 holds denormals; an unshifted significand is a pseudo-denormal.
        return Signed(sign, field, field == 0 ? significand >> Below(SignificandBits) : significand);
      }
    }
  }

  // Three times in four a NaN or, with its integer bit clear, a pseudo-NaN,
  // pseudo-infinity or unnormal; else any operand.
  TBits NaNOrInvalid() {
    if (Below(4) == 0) return Operand();
    const bool sign = Sign();
    const uint64_t payload = Below(2) == 0 ? Below(4) : FEngine() & (QuietBit - 1);
    const uint64_t quiet = Below(2) == 0 ? QuietBit : 0;
    if (Below(4) != 0) return Signed(sign, ExponentMask, IntegerBit | quiet | payload);
    const int field = Below(2) == 0 ? ExponentMask : 1 + static_cast<int>(Below(ExponentMask - 1));
    return Signed(sign, field, quiet | payload);
  }

  int64_t Integer() {
    const uint64_t magnitude = FEngine() >> Below(SignificandBits);
    return static_cast<int64_t>(Sign() ? 0 - magnitude : magnitude);
  }

  std::mt19937_64 FEngine;
};

void ExpectAgreementWithHardware(TOperation operation,
                                 TOperands (TOperandSource::*draw)(TOperation) = &TOperandSource::Draw) {
  TOperandSource source(RandomSeed);
  int mismatches = 0;
  for (int i = 0; i < RandomCases && mismatches < MaxReportedMismatches; ++i) {
    const TOperands operands = (source.*draw)(operation);
    const TBits emulated = Evaluate<TSoftExtended>(operands);
    const TBits hardware = Evaluate<TNativeExtended>(operands);
    if (emulated != hardware) {
      ++mismatches;
      ADD_FAILURE() << "case " << i << ", " << Describe(operands) << ": hardware " << Hex(hardware) << ", emulation "
                    << Hex(emulated);
    }
  }
}

TEST(SoftExtendedVersusHardwareTest, MultiplyOnRandomOperands) { ExpectAgreementWithHardware(TOperation::Multiply); }
TEST(SoftExtendedVersusHardwareTest, DivideOnRandomOperands) { ExpectAgreementWithHardware(TOperation::Divide); }
TEST(SoftExtendedVersusHardwareTest, MultiplyPicksTheHardwaresNaN) {
  ExpectAgreementWithHardware(TOperation::Multiply, &TOperandSource::DrawNaNs);
}
TEST(SoftExtendedVersusHardwareTest, DividePicksTheHardwaresNaN) {
  ExpectAgreementWithHardware(TOperation::Divide, &TOperandSource::DrawNaNs);
}
TEST(SoftExtendedVersusHardwareTest, RoundToInt64OnRandomOperands) {
  ExpectAgreementWithHardware(TOperation::RoundToInt64);
}
TEST(SoftExtendedVersusHardwareTest, AbsOnRandomOperands) { ExpectAgreementWithHardware(TOperation::Abs); }
TEST(SoftExtendedVersusHardwareTest, FromInt64OnRandomIntegers) { ExpectAgreementWithHardware(TOperation::FromInt64); }

#endif  // QUORVANE_HAS_X87_LONG_DOUBLE

}  // namespace
}  // namespace Quorvane
