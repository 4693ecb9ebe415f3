#include "tests/support/ExtendedOperation.h"

#include <cinttypes>
#include <cstdio>

namespace Quorvane::Testing {

std::string Hex(TBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%04X:%016" PRIX64, bits.SignExponent, bits.Significand);
  return text;
}

std::string Describe(const TOperands& operands) {
  switch (operands.Operation) {
    case TOperation::Multiply: return Hex(operands.A) + " * " + Hex(operands.B);
    case TOperation::Divide: return Hex(operands.A) + " / " + Hex(operands.B);
    case TOperation::RoundToInt64: return "RoundToInt64(" + Hex(operands.A) + ")";
    case TOperation::Abs: return "Abs(" + Hex(operands.A) + ")";
    case TOperation::FromInt64: return "FromInt64(" + std::to_string(operands.Integer) + ")";
  }
  return std::string();
}

}  // namespace Quorvane::Testing
