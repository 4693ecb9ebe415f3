// The core's hot paths against what they are compared with, side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

#include "bench/RatioReporter.h"
#include "platform/PerformanceCounter.h"
#include "platform/PlatformFlags.h"
#include "platform/SoftExtended.h"
#include "stopwatch/QuorvaneTimer.h"
#include "text/ValueText.h"

#if defined(QUORVANE_OS_WINDOWS)
#include <windows.h>
#else
#include <time.h>
#endif

#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#include "platform/NativeExtended.h"
#endif

namespace Quorvane {
namespace {

// The clock the counter reads, read directly: the limit for Elapsed.
int64_t BareClockRead() {
#if defined(QUORVANE_OS_WINDOWS)
  LARGE_INTEGER value;
  ::QueryPerformanceCounter(&value);
  return value.QuadPart;
#else
#if defined(QUORVANE_OS_LINUX)
  constexpr clockid_t clock = CLOCK_BOOTTIME;
#else
  constexpr clockid_t clock = CLOCK_MONOTONIC;
#endif
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
#endif
}

void BM_BareClockRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BareClockRead());
}
BENCHMARK(BM_BareClockRead);

void BM_QueryPerformanceCounter(benchmark::State& state) {
  for (auto _ : state) {
    int64_t count;
    Platform::QueryPerformanceCounter(count);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_QueryPerformanceCounter);

// Where Elapsed's time goes, step by step: the reading and its difference
// from the previous one, then (Convert) also its conversion to extended.
template <bool Convert>
void BM_CountDifference(benchmark::State& state) {
  int64_t last = 0;
  Platform::QueryPerformanceCounter(last);
  for (auto _ : state) {
    const int64_t previous = last;
    Platform::QueryPerformanceCounter(last);
    if constexpr (Convert) {
      Extended difference = Extended::FromInt64(last - previous);
      benchmark::DoNotOptimize(difference);
    } else {
      benchmark::DoNotOptimize(last - previous);
    }
  }
}
BENCHMARK(BM_CountDifference<false>)->Name("BM_CountDifference");
BENCHMARK(BM_CountDifference<true>)->Name("BM_CountDifferenceToExtended");

void BM_ElapsedWhileMeasuring(benchmark::State& state) {
  TQuorvaneTimer timer(nullptr);
  timer.Start();
  for (auto _ : state) {
    Extended elapsed = timer.Elapsed();
    benchmark::DoNotOptimize(elapsed);
  }
}
BENCHMARK(BM_ElapsedWhileMeasuring);

// Typical ticks and measured times, as the window shows them.
std::array<Extended, 16> TypicalValues() {
  std::array<Extended, 16> values;
  const int64_t frequencies[] = {1193180, 3579545, 10000000, 14318180, 1000000000, 2500000000, 1000570, 3000000};
  std::mt19937_64 random(7);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Extended tick = Extended::FromInt64(1000) / Extended::FromInt64(frequencies[i % 8]);
    values[i] = i < 8 ? tick : Extended::FromInt64(static_cast<int64_t>(random() % 20'000'000)) * tick;
  }
  return values;
}

void BM_ValueText(benchmark::State& state) {
  const auto values = TypicalValues();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = ValueText(values[i++ % values.size()]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ValueText);

#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)

// The same values as the hardware's long double, for the library formatters.
std::array<long double, 16> TypicalLongDoubles() {
  const auto values = TypicalValues();
  std::array<long double, values.size()> native;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const uint64_t significand = values[i].Significand();
    const uint16_t signExponent = values[i].SignExponent();
    native[i] = 0;
    std::memcpy(&native[i], &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&native[i]) + sizeof significand, &signExponent, sizeof signExponent);
  }
  return native;
}

void BM_SnprintfLg15(benchmark::State& state) {
  const auto native = TypicalLongDoubles();
  std::size_t i = 0;
  for (auto _ : state) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15Lg", native[i++ % native.size()]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SnprintfLg15);

void BM_ToCharsGeneral15(benchmark::State& state) {
  const auto native = TypicalLongDoubles();
  std::size_t i = 0;
  for (auto _ : state) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, native[i++ % native.size()], std::chars_format::general, 15);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ToCharsGeneral15);

#endif

// Operand pairs of the sizes the stopwatch and the value text multiply and
// divide: counts, ticks and powers of ten.
template <typename T>
std::array<std::pair<T, T>, 16> Operands() {
  std::array<std::pair<T, T>, 16> operands;
  std::mt19937_64 random(11);
  for (auto& [a, b] : operands) {
    a = T::FromInt64(static_cast<int64_t>(random() >> 20) + 1);
    b = T::FromInt64(1000) / T::FromInt64(static_cast<int64_t>(random() >> 34) + 1);
  }
  return operands;
}

template <typename T>
void BM_Multiply(benchmark::State& state) {
  const auto operands = Operands<T>();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = operands[i++ % operands.size()];
    T product = a * b;
    benchmark::DoNotOptimize(product);
  }
}

template <typename T>
void BM_Divide(benchmark::State& state) {
  const auto operands = Operands<T>();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = operands[i++ % operands.size()];
    T quotient = a / b;
    benchmark::DoNotOptimize(quotient);
  }
}

BENCHMARK(BM_Multiply<TSoftExtended>)->Name("BM_SoftMultiply");
BENCHMARK(BM_Divide<TSoftExtended>)->Name("BM_SoftDivide");
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
BENCHMARK(BM_Multiply<TNativeExtended>)->Name("BM_HardwareMultiply");
BENCHMARK(BM_Divide<TNativeExtended>)->Name("BM_HardwareDivide");
#endif

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
  return Quorvane::Bench::RunWithRatios(argc, argv,
                                        {
                                            {"BM_ElapsedWhileMeasuring", "BM_BareClockRead", "<= 1.25"},
                                            {"BM_QueryPerformanceCounter", "BM_BareClockRead", ""},
                                            {"BM_CountDifference", "BM_BareClockRead", ""},
                                            {"BM_CountDifferenceToExtended", "BM_BareClockRead", ""},
                                            {"BM_SnprintfLg15", "BM_ValueText", ">= 5"},
                                            {"BM_ToCharsGeneral15", "BM_ValueText", ""},
                                            {"BM_SoftMultiply", "BM_HardwareMultiply", ""},
                                            {"BM_SoftDivide", "BM_HardwareDivide", ""},
                                        });
}
