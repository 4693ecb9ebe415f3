#include "tests/support/ExtendedOperation.h"

#include <cinttypes>
#include <cstdio>

namespace Quorvane::Testing {

std::string Hex(TBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%04X:%016" PRIX64, bits.FSignExponent, bits.FSignificand);
  return text;
}

std::string Describe(const TOperands& operands) {
  switch (operands.FOperation) {
    case TOperation::Multiply: return Hex(operands.FA) + " * " + Hex(operands.FB);
    case TOperation::Divide: return Hex(operands.FA) + " / " + Hex(operands.FB);
    case TOperation::RoundToInt64: return "RoundToInt64(" + Hex(operands.FA) + ")";
    case TOperation::Abs: return "Abs(" + Hex(operands.FA) + ")";
    case TOperation::FromInt64: return "FromInt64(" + std::to_string(operands.FInteger) + ")";
  }
  return std::string();
}

}  // namespace Quorvane::Testing
