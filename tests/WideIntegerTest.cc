// The 128-bit helpers: tabled edge cases for both the entry points and the
// portable versions, the division identity on random inputs everywhere, and
// where the compiler has unsigned __int128, the portable versions against it.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/PlatformFlags.h"
#include "platform/WideInteger.h"

namespace Quorvane::WideInteger {
namespace {

// Checks 64 by 64 bit multiplication, 128 by 64 bit division and a right shift that remembers lost
// bits. The table tests compare results with rows worked out beforehand, while the random tests
// draw operands from TRandomInputs, which starts from the same seed in every test, so a failing
// case comes up again on the next run. Random quotients are first proved by multiplying back and
// adding the remainder, and the entry point is then held to the same answer. Hex only serves the
// failure messages.
constexpr uint64_t RandomSeed = 0x3A9D'12C4'77E0'5B61;
constexpr int RandomCases = 200'000;

// Needs 36 bytes: two prefix characters, two groups of 16 digits, the mark between them and the
// terminating null.
std::string Hex(TUint128 value) {
  char text[40];
  std::snprintf(text, sizeof text, "0x%016" PRIX64 "'%016" PRIX64, value.High, value.Low);
  return text;
}

std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, value);
  return text;
}

std::string Hex(TDivision division) { return Hex(division.Quotient) + " rem " + Hex(division.Remainder); }

// An unsigned sum that wraps ends up smaller than either operand, so low < b is the carry: a low
// half of 0xFFFFFFFFFFFFFFFF plus 1 gives 0, and 0 < 1 raises the high half by one. A carry out of
// the high half would be lost, so the true sum must stay below 2^128.
TUint128 Add(TUint128 a, uint64_t b) {
  const uint64_t low = a.Low + b;
  return TUint128{a.High + (low < b ? 1u : 0u), low};
}

struct TMultiplyCase {
  uint64_t A;
  uint64_t B;
  TUint128 Product;
};

// The all-ones square is 2^128 - 2^65 + 1, hence a high half ending in E and a low half of 1. The
// 32-bit all-ones square fills the low half without reaching the high one.
constexpr TMultiplyCase MultiplyCases[] = {
    {0x0000000000000000, 0x0000000000000000, {0x0000000000000000, 0x0000000000000000}},
    {0x0000000000000000, 0xFFFFFFFFFFFFFFFF, {0x0000000000000000, 0x0000000000000000}},
    {0x0000000000000001, 0xFFFFFFFFFFFFFFFF, {0x0000000000000000, 0xFFFFFFFFFFFFFFFF}},
    {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFE, 0x0000000000000001}},
    {0x0000000100000000, 0x0000000100000000, {0x0000000000000001, 0x0000000000000000}},
    {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, {0x0000000000000000, 0xFFFFFFFE00000001}},
    {0x8000000000000000, 0x0000000000000002, {0x0000000000000001, 0x0000000000000000}},
    {0xFFFFFFFF00000000, 0xFFFFFFFF00000000, {0xFFFFFFFE00000001, 0x0000000000000000}},
    {0x00000000FFFFFFFF, 0xFFFFFFFF00000000, {0x00000000FFFFFFFE, 0x0000000100000000}},
    {0x123456789ABCDEF0, 0x0FEDCBA987654321, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
};

TEST(WideIntegerTest, MultiplyEdgeCases) {
  for (const TMultiplyCase& row : MultiplyCases) {
    // The streamed operands are evaluated only when the check fails, so the second multiplication
    // costs nothing on a pass.
    EXPECT_TRUE(Multiply64x64(row.A, row.B) == row.Product)
        << Hex(row.A) << " * " << Hex(row.B) << " gave " << Hex(Multiply64x64(row.A, row.B));
    EXPECT_TRUE(Portable::Multiply64x64(row.A, row.B) == row.Product)
        << Hex(row.A) << " * " << Hex(row.B) << " gave " << Hex(Portable::Multiply64x64(row.A, row.B))
        << " on the portable path";
  }
}

// The quotient has only 64 bits, which is why the dividend's high half has to stay below the
// divisor. At the limit, high half divisor - 1 and low half all ones, the dividend is divisor *
// 2^64 - 1: for divisor 3 that gives an all-ones quotient and remainder 2.
struct TDivideCase {
  TUint128 Dividend;
  uint64_t Divisor;
  TDivision Expected;
};

// Every dividend's high half is below the divisor, up to divisor - 1; the
// divisors include normalised ones and ones with an empty upper half.
constexpr TDivideCase DivideCases[] = {
    {{0x0000000000000000, 0x0000000000000000}, 0x0000000000000001, {0x0000000000000000, 0x0000000000000000}},
    {{0x0000000000000000, 0xFFFFFFFFFFFFFFFF}, 0x0000000000000001, {0xFFFFFFFFFFFFFFFF, 0x0000000000000000}},
    {{0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF}, 0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE}},
    {{0x0000000000000002, 0xFFFFFFFFFFFFFFFF}, 0x0000000000000003, {0xFFFFFFFFFFFFFFFF, 0x0000000000000002}},
    {{0x00000000FFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0x0000000100000000, {0xFFFFFFFFFFFFFFFF, 0x00000000FFFFFFFF}},
    {{0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0x8000000000000000, {0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF}},
    {{0x8000000000000000, 0x0000000000000000}, 0x8000000000000001, {0xFFFFFFFFFFFFFFFE, 0x0000000000000002}},
    {{0x00000000FFFFFFFE, 0xFFFFFFFFFFFFFFFF}, 0x00000000FFFFFFFF, {0xFFFFFFFFFFFFFFFF, 0x00000000FFFFFFFE}},
    {{0x00000000FFFFFFFF, 0xABCDEF0123456789}, 0x0000000100000001, {0xFFFFFFFEABCDEF02, 0x0000000077777887}},
    {{0x7FFFFFFF80000000, 0x0000000000000000}, 0x8000000000000001, {0xFFFFFFFEFFFFFFFE, 0x0000000100000002}},
    {{0xFFFFFFFE00000000, 0x0000000100000000}, 0xFFFFFFFF00000001, {0xFFFFFFFEFFFFFFFE, 0x0000000000000002}},
    // The first digit's estimate is two too large.
    {{0x687C966C377B9AA2, 0x2E9C82B1478C281D}, 0x9A1AFE87FFF7FA84, {0xAD92C264D2288CDE, 0x76CA1AF644E0B9A5}},
};

TEST(WideIntegerTest, DivideEdgeCases) {
  for (const TDivideCase& row : DivideCases) {
    const TDivision division = Divide128By64(row.Dividend, row.Divisor);
    const TDivision portable = Portable::Divide128By64(row.Dividend, row.Divisor);
    EXPECT_TRUE(division == row.Expected)
        << Hex(row.Dividend) << " / " << Hex(row.Divisor) << " gave " << Hex(division);
    EXPECT_TRUE(portable == row.Expected)
        << Hex(row.Dividend) << " / " << Hex(row.Divisor) << " gave " << Hex(portable) << " on the portable path";
  }
}

// Expected holds the shifted value with bit 0 also set if any one bit was shifted out.
struct TShiftCase {
  TUint128 Value;
  int Count;
  TUint128 Expected;
};

// Shifting by 1 moves the high half's lowest bit to the top of the low half, and the lost one sets
// bit 0, giving 0xC000000000000001. The two rows with count 126 differ only in a lost bit: 3 with
// it, 2 without. From 128 on nothing but the sticky bit remains, so a nonzero value becomes 1 and
// zero stays 0.
constexpr TShiftCase ShiftCases[] = {
    {{0x8000000000000001, 0x8000000000000001}, 0, {0x8000000000000001, 0x8000000000000001}},
    {{0x8000000000000001, 0x8000000000000001}, 1, {0x4000000000000000, 0xC000000000000001}},
    {{0x8000000000000001, 0x8000000000000000}, 63, {0x0000000000000001, 0x0000000000000003}},
    {{0x8000000000000001, 0x8000000000000000}, 64, {0x0000000000000000, 0x8000000000000001}},
    {{0x8000000000000000, 0x0000000000000000}, 64, {0x0000000000000000, 0x8000000000000000}},
    {{0x8000000000000001, 0x0000000000000000}, 65, {0x0000000000000000, 0x4000000000000001}},
    {{0x8000000000000001, 0x0000000000000000}, 126, {0x0000000000000000, 0x0000000000000003}},
    {{0x8000000000000000, 0x0000000000000000}, 126, {0x0000000000000000, 0x0000000000000002}},
    {{0x8000000000000000, 0x0000000000000000}, 128, {0x0000000000000000, 0x0000000000000001}},
    {{0x0000000000000000, 0x0000000000000001}, 1000, {0x0000000000000000, 0x0000000000000001}},
    {{0x0000000000000000, 0x0000000000000000}, 1000, {0x0000000000000000, 0x0000000000000000}},
};

TEST(WideIntegerTest, ShiftRightStickyEdgeCases) {
  for (const TShiftCase& row : ShiftCases) {
    const TUint128 shifted = ShiftRightSticky(row.Value, row.Count);
    EXPECT_TRUE(shifted == row.Expected) << Hex(row.Value) << " >> " << row.Count << " gave " << Hex(shifted);
  }
}

// Results depend on the order of the draws, so an added or removed call changes every later input
// of that test. Setting the lowest bit in Divisor keeps it from being zero, which DividendFor
// needs for its modulo.
class TRandomInputs {
 public:
  uint64_t Word() { return FEngine(); }
  // Any width from 1 to 64 bits, so that every normalising shift occurs.
  uint64_t Divisor() { return (FEngine() >> (FEngine() % WordBits)) | 1; }
  // The modulo keeps the high half below the divisor, so the quotient fits 64 bits: for divisor 5
  // the high half is 0 to 4.
  TUint128 DividendFor(uint64_t divisor) { return TUint128{FEngine() % divisor, FEngine()}; }

 private:
  std::mt19937_64 FEngine{RandomSeed};
};

TEST(WideIntegerTest, DivisionReassemblesTheDividendOnRandomInputs) {
  TRandomInputs inputs;
  for (int i = 0; i < RandomCases; ++i) {
    const uint64_t divisor = inputs.Divisor();
    const TUint128 dividend = inputs.DividendFor(divisor);
    const TDivision division = Portable::Divide128By64(dividend, divisor);
    // The remainder test is needed because 7 / 2 as 2 rem 3 also adds up to 7. Coming first, it
    // also keeps Add from overflowing, since quotient * divisor + remainder is then below divisor
    // * 2^64.
    const bool reassembles = division.Remainder < divisor &&
                             Add(Portable::Multiply64x64(division.Quotient, divisor), division.Remainder) == dividend;
    // An assertion ends the test at the first bad case instead of reporting up to RandomCases of
    // them.
    ASSERT_TRUE(reassembles) << Hex(dividend) << " / " << Hex(divisor) << " gave " << Hex(division);
    ASSERT_TRUE(Divide128By64(dividend, divisor) == division)
        << Hex(dividend) << " / " << Hex(divisor) << " gave " << Hex(Divide128By64(dividend, divisor));
  }
}

#if defined(QUORVANE_HAS_INT128)

TEST(WideIntegerTest, PortableMatchesNativeOnRandomInputs) {
  TRandomInputs inputs;
  for (int i = 0; i < RandomCases; ++i) {
    // The random shift varies the width of a, so products with an empty high half occur as well as
    // full ones.
    const uint64_t a = inputs.Word() >> (inputs.Word() % WordBits);
    const uint64_t b = inputs.Word();
    // Widening a before multiplying makes the native product 128 bits wide; a plain a * b would
    // drop the high half.
    ASSERT_TRUE(Portable::Multiply64x64(a, b) == FromNative(TNativeUint128{a} * b)) << Hex(a) << " * " << Hex(b);

    const uint64_t divisor = inputs.Divisor();
    const TUint128 dividend = inputs.DividendFor(divisor);
    const TNativeUint128 wide = ToNative(dividend);
    // The casts lose nothing, because DividendFor keeps the quotient within 64 bits and the
    // remainder is below the divisor.
    const TDivision expected{static_cast<uint64_t>(wide / divisor), static_cast<uint64_t>(wide % divisor)};
    ASSERT_TRUE(Portable::Divide128By64(dividend, divisor) == expected) << Hex(dividend) << " / " << Hex(divisor);

    const int count = static_cast<int>(inputs.Word() % (2 * WordBits));
    // Shifting left by the rest of the width leaves just the bits that the right shift drops; for
    // count 1 that is bit 0, moved to the top. Count 0 drops nothing and is handled apart, as a
    // shift by the full width is undefined.
    const TNativeUint128 lost = count == 0 ? 0 : wide << (2 * WordBits - count);
    const TUint128 sticky = FromNative((wide >> count) | (lost != 0 ? 1u : 0u));
    ASSERT_TRUE(ShiftRightSticky(dividend, count) == sticky) << Hex(dividend) << " >> " << count;
  }
}

#endif  // QUORVANE_HAS_INT128

}  // namespace
}  // namespace Quorvane::WideInteger
