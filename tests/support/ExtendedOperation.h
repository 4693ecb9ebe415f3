// One operation of the 80-bit extended type on raw bit patterns, evaluated
// with either implementation: the unit of comparison between the emulation
// and the x87, shared by the tests and the fuzz targets.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Testing {

struct TBits {
  uint16_t SignExponent = 0;
  uint64_t Significand = 0;

  friend bool operator==(TBits, TBits) = default;
};

enum class TOperation { Multiply, Divide, RoundToInt64, Abs, FromInt64 };

// One operation and its inputs: A and B for multiply and divide, A alone
// for rounding and Abs, Integer alone for the conversion.
struct TOperands {
  TOperation Operation = TOperation::Multiply;
  TBits A;
  TBits B;
  int64_t Integer = 0;
};

template <class TValue>
TBits BitsOf(TValue value) {
  return TBits{value.SignExponent(), value.Significand()};
}

template <class TValue>
TValue ValueOf(TBits bits) {
  return TValue::FromBits(bits.SignExponent, bits.Significand);
}

// The result as bits; a rounded integer comes back as the significand, with
// exponent field 0.
template <class TValue>
TBits Evaluate(const TOperands& operands) {
  switch (operands.Operation) {
    case TOperation::Multiply: return BitsOf(ValueOf<TValue>(operands.A) * ValueOf<TValue>(operands.B));
    case TOperation::Divide: return BitsOf(ValueOf<TValue>(operands.A) / ValueOf<TValue>(operands.B));
    case TOperation::RoundToInt64: return TBits{0, static_cast<uint64_t>(ValueOf<TValue>(operands.A).RoundToInt64())};
    case TOperation::Abs: return BitsOf(ValueOf<TValue>(operands.A).Abs());
    case TOperation::FromInt64: return BitsOf(TValue::FromInt64(operands.Integer));
  }
  return TBits{};
}

// "0x3FFF:8000000000000000".
std::string Hex(TBits bits);

// "0x3FFF:8000000000000000 * 0x4000:8000000000000000", "FromInt64(-1)".
std::string Describe(const TOperands& operands);

}  // namespace Quorvane::Testing
