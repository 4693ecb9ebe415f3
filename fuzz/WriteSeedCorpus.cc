// Writes the fuzz targets' seed corpora: for the value text, every value of
// the value text tests' tables, the thresholds 0.0001 and 10^15 and the
// special encodings; for the arithmetic, the cases where rounding, overflow,
// underflow and the choice of NaN are delicate. The output is committed in
// fuzz/corpus/; run this again after changing it:
//   build/fuzz/fuzz/write_seed_corpus fuzz/corpus
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/Extended.h"
#include "platform/ExtendedFormat.h"
#include "platform/PowersOfTen.h"

namespace Quorvane {
namespace {

namespace Format = ExtendedFormat;
using Testing::TBits;
using Testing::TOperation;

Extended Integer(int64_t value) { return Extended::FromInt64(value); }
// A tick and a measured time as the stopwatch makes them.
Extended TickAt(int64_t frequency) { return Integer(1000) / Integer(frequency); }
Extended CountsAt(int64_t counts, int64_t frequency) { return Integer(counts) * TickAt(frequency); }
// digits * 10^-places, the nearest value: one exact integer divided by one
// exact power, rounded once.
Extended Decimal(int64_t digits, int places) { return Integer(digits) / ExactPowerOfTen(places); }

struct TSeed {
  const char* FName;
  std::vector<uint8_t> FBytes;
};

TSeed Pattern(const char* name, TBits bits) {
  std::vector<uint8_t> bytes(Fuzzing::PatternBytes);
  Fuzzing::WritePattern(bits, bytes.data());
  return TSeed{name, bytes};
}
TSeed Pattern(const char* name, Extended value) { return Pattern(name, Testing::BitsOf(value)); }

TSeed Operation(const char* name, TOperation operation, TBits a, TBits b = {},
                uint8_t control = Fuzzing::DefaultControl) {
  std::vector<uint8_t> bytes(Fuzzing::ArithmeticInputBytes);
  Fuzzing::WriteArithmeticInput(operation, a, b, control, bytes.data());
  return TSeed{name, bytes};
}

std::vector<TSeed> ValueTextSeeds() {
  return {
      Pattern("zero", Integer(0)),
      Pattern("negative-zero", TBits{Format::SignMask, 0}),
      Pattern("frequency-1193180", Integer(1193180)),
      Pattern("tick-at-1193180", TickAt(1193180)),
      Pattern("tick-at-3579545", TickAt(3579545)),
      Pattern("tick-at-10000000", TickAt(10000000)),
      Pattern("tick-at-14318180", TickAt(14318180)),
      Pattern("tick-at-2500000000", TickAt(2500000000)),
      Pattern("lap-357955-at-3579545", CountsAt(357955, 3579545)),
      Pattern("counts-1000000-at-10000000", CountsAt(1000000, 10000000)),
      Pattern("counts-minus-3-at-1193180", CountsAt(-3, 1193180)),
      Pattern("tick-at-1000570", TickAt(1000570)),
      Pattern("counts-7409581-at-1193180", CountsAt(7409581, 1193180)),
      Pattern("1000-over-3", Integer(1000) / Integer(3)),
      Pattern("2-over-3", Integer(2) / Integer(3)),
      Pattern("half", Decimal(5, 1)),
      Pattern("1200", Integer(1200)),
      Pattern("rounds-up-to-0.0001", Decimal(9999999999999996, 20)),
      Pattern("just-below-0.0001", Decimal(99999999999999, 18)),
      Pattern("minus-0.00001234", Decimal(-1234, 8)),
      Pattern("carry-adds-a-digit", Decimal(9999999999999999, 11)),
      Pattern("largest-integral-positional", Integer(999999999999999)),
      Pattern("rounds-up-to-ten-to-15", Decimal(9999999999999995, 1)),
      Pattern("123456789012345.6", Decimal(1234567890123456, 1)),
      Pattern("tie-at-the-16th-digit", Integer(1000000000000005)),
      Pattern("negative-tie-at-the-16th-digit", Integer(-1000000000000005)),
      Pattern("tie-after-scaling-down", Integer(1000000000000004995)),
      Pattern("largest-frequency", Integer(INT64_MAX)),
      Pattern("ten-to-20", ExactPowerOfTen(20)),
      Pattern("threshold-0.0001", Decimal(1, 4)),
      Pattern("threshold-ten-to-15", ExactPowerOfTen(15)),
      Pattern("infinity", TBits{Format::ExponentMask, Format::IntegerBit}),
      Pattern("negative-infinity", TBits{Format::SignMask | Format::ExponentMask, Format::IntegerBit}),
      Pattern("pseudo-infinity", TBits{Format::ExponentMask, 0}),
      Pattern("pseudo-nan", TBits{Format::ExponentMask, Format::QuietBit | 1}),
      Pattern("quiet-nan", TBits{Format::ExponentMask, Format::IntegerBit | Format::QuietBit}),
      Pattern("default-nan", TBits{Format::DefaultNaNSignExponent, Format::DefaultNaNSignificand}),
      Pattern("signalling-nan", TBits{Format::ExponentMask, Format::IntegerBit | 1}),
      Pattern("smallest-denormal", TBits{0, 1}),
      Pattern("pseudo-denormal", TBits{0, Format::IntegerBit}),
      Pattern("pseudo-zero", TBits{Format::ExponentBias, 0}),
      Pattern("unnormal-1.5", TBits{Format::ExponentBias + 1, Format::IntegerBit >> 1 | Format::IntegerBit >> 2}),
      Pattern("unnormal-below-the-normal-range", TBits{1, 1}),
      Pattern("smallest-normal-negative", TBits{Format::SignMask | 1, Format::IntegerBit}),
      Pattern("largest-finite", TBits{Format::ExponentMask - 1, ~uint64_t{0}}),
  };
}

std::vector<TSeed> ArithmeticSeeds() {
  constexpr TBits One{Format::ExponentBias, Format::IntegerBit};
  constexpr TBits Two{Format::ExponentBias + 1, Format::IntegerBit};
  constexpr TBits Zero{0, 0};
  constexpr TBits Infinity{Format::ExponentMask, Format::IntegerBit};
  constexpr TBits LargestFinite{Format::ExponentMask - 1, ~uint64_t{0}};
  constexpr TBits SmallestNormal{1, Format::IntegerBit};
  constexpr TBits QuietNaN{Format::ExponentMask, Format::IntegerBit | Format::QuietBit | 1};
  constexpr TBits NegativeQuietNaN{Format::SignMask | Format::ExponentMask, Format::IntegerBit | Format::QuietBit | 2};
  constexpr TBits SignallingNaN{Format::ExponentMask, Format::IntegerBit | 1};
  constexpr TBits Unnormal{Format::ExponentBias, Format::QuietBit};
  constexpr TBits PseudoNaN{Format::ExponentMask, Format::QuietBit | 1};
  const TBits thousand = Testing::BitsOf(Integer(1000));
  const TBits frequency = Testing::BitsOf(Integer(1193180));
  return {
      Operation("multiply-tie-to-even", TOperation::Multiply, {0x3FFF, 0xC000000000000000},
                {0x3FFF, 0x8000000000000001}),
      Operation("multiply-carry-out", TOperation::Multiply, {0x3FFF, 0xA16363698B529B4A}, {0x3FFF, 0xCB09D0DE2A973667}),
      Operation("multiply-overflow", TOperation::Multiply, LargestFinite, Two),
      Operation("multiply-denormal", TOperation::Multiply, {0, 3}, {0x3FFE, 0xC000000000000000}),
      Operation("multiply-infinity-by-zero", TOperation::Multiply, Infinity, Zero),
      Operation("multiply-two-nans", TOperation::Multiply, QuietNaN, NegativeQuietNaN),
      Operation("multiply-signalling-nan", TOperation::Multiply, SignallingNaN, One),
      Operation("multiply-unnormal-by-nan", TOperation::Multiply, Unnormal, QuietNaN),
      Operation("divide-tick", TOperation::Divide, thousand, frequency),
      Operation("divide-tick-at-53-bits", TOperation::Divide, thousand, frequency, 0x2),
      Operation("divide-tick-rounding-up", TOperation::Divide, thousand, frequency, 0xB),
      Operation("divide-to-denormal", TOperation::Divide, SmallestNormal, Two),
      Operation("divide-by-zero", TOperation::Divide, One, Zero),
      Operation("divide-nan-by-pseudo-nan", TOperation::Divide, QuietNaN, PseudoNaN),
      Operation("round-tie-to-even", TOperation::RoundToInt64, {0x4000, 0xA000000000000000}),
      Operation("round-out-of-range", TOperation::RoundToInt64, {0x403D, 0xFFFFFFFFFFFFFFFF}),
      Operation("round-nan", TOperation::RoundToInt64, QuietNaN),
      Operation("abs-of-negative-nan", TOperation::Abs, NegativeQuietNaN),
      Operation("from-int64-min", TOperation::FromInt64, {0, uint64_t{1} << 63}),
  };
}

bool WriteCorpus(const std::filesystem::path& folder, const std::vector<TSeed>& seeds) {
  std::filesystem::create_directories(folder);
  for (const TSeed& seed : seeds) {
    std::ofstream file(folder / seed.FName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(seed.FBytes.data()), static_cast<std::streamsize>(seed.FBytes.size()));
    if (!file) return false;
  }
  return true;
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path corpus(argv[1]);
  const bool written = Quorvane::WriteCorpus(corpus / "value_text_fuzzer", Quorvane::ValueTextSeeds()) &&
                       Quorvane::WriteCorpus(corpus / "arithmetic_fuzzer", Quorvane::ArithmeticSeeds());
  if (!written) std::fprintf(stderr, "cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
