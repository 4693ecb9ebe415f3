// The byte layouts of the fuzz targets' inputs, read by the targets and
// written by the seed corpus generator. A pattern is 10 bytes as the x87
// stores it: the significand, then sign and exponent, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tests/support/ExtendedOperation.h"

namespace Quorvane::Fuzzing {

inline constexpr std::size_t PatternBytes = 10;

inline Testing::TBits ReadPattern(const uint8_t* at) {
  Testing::TBits bits;
  for (int i = 7; i >= 0; --i) bits.Significand = (bits.Significand << 8) | at[i];
  bits.SignExponent = static_cast<uint16_t>(at[8] | (at[9] << 8));
  return bits;
}

inline void WritePattern(Testing::TBits bits, uint8_t* at) {
  for (std::size_t i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(bits.Significand >> (8 * i));
  at[8] = static_cast<uint8_t>(bits.SignExponent);
  at[9] = static_cast<uint8_t>(bits.SignExponent >> 8);
}

// An arithmetic input: one byte, whose low nibble picks the operation
// (modulo five) and whose high nibble becomes bits 8-11 of the x87 control
// word (precision and rounding control; 3 is the default, 64-bit precision
// to nearest); then the patterns A and B. FromInt64 takes A's significand as
// its integer; RoundToInt64 and Abs take A alone.
inline constexpr std::size_t ArithmeticInputBytes = 1 + 2 * PatternBytes;
inline constexpr uint16_t DefaultControlWord = 0x037F;
inline constexpr uint8_t DefaultControl = 0x3;
inline constexpr int OperationCount = 5;

struct TArithmeticInput {
  Testing::TOperands FOperands;
  uint16_t FControlWord = DefaultControlWord;
};

inline TArithmeticInput ReadArithmeticInput(const uint8_t* at) {
  const auto operation = static_cast<Testing::TOperation>((at[0] & 0x0F) % OperationCount);
  const Testing::TBits a = ReadPattern(at + 1);
  const Testing::TBits b = ReadPattern(at + 1 + PatternBytes);
  const auto controlWord = static_cast<uint16_t>((DefaultControlWord & ~0x0F00) | ((at[0] >> 4) << 8));
  return TArithmeticInput{Testing::TOperands{operation, a, b, static_cast<int64_t>(a.Significand)}, controlWord};
}

inline void WriteArithmeticInput(Testing::TOperation operation, Testing::TBits a, Testing::TBits b, uint8_t control,
                                 uint8_t* at) {
  at[0] = static_cast<uint8_t>(static_cast<int>(operation) | (control << 4));
  WritePattern(a, at + 1);
  WritePattern(b, at + 1 + PatternBytes);
}

}  // namespace Quorvane::Fuzzing
