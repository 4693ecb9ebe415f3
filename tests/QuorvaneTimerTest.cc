#include "stopwatch/QuorvaneTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/ClassRegistry.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/ExtendedOperation.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

using Testing::BitsOf;
using Testing::TBits;
using Testing::TCounterDouble;

std::string Text(Extended value) { return ValueText(value); }

TEST(QuorvaneTimerTest, ConstructionQueriesTheCounterOnce) {
  TCounterDouble counter(1193180);
  counter.SetNow(5000);
  TQuorvaneTimer timer(nullptr);
  EXPECT_EQ(timer.Frequency(), 1193180);
  EXPECT_EQ(Text(timer.Tick()), "0.00083809651519469");
  EXPECT_EQ(counter.ReadingCount(), 1);
  EXPECT_FALSE(timer.Measuring());
  EXPECT_EQ(Text(timer.Elapsed()), "0");
  EXPECT_EQ(counter.ReadingCount(), 1);  // idle reads take no reading
}

TEST(QuorvaneTimerTest, TickIsTheNearestValueToOneCount) {
  TCounterDouble counter(10'000'000);
  TQuorvaneTimer timer(nullptr);
  const Extended tick = timer.Tick();
  // 0.0001 = 0xD1B71758E219652C * 2^-77 rounded: the nearest extended value.
  EXPECT_EQ(tick.SignExponent(), 0x3FF1);
  // The exponent 0x3FF1 less the bias 0x3FFF is -14, and the 63 fraction bits of the significand
  // bring the scale to 2^-77.
  EXPECT_EQ(tick.Significand(), 0xD1B71758E219652Cu);
  EXPECT_EQ(Text(tick), "0.0001");
}

// Each operation takes at most one reading, so a script of readings fixes
// every value exactly: the count difference times the tick
// (0xDBB3B47E9ED43E7F * 2^-74, the nearest to 1000/1193180), rounded to the
// nearest extended value once.
TEST(QuorvaneTimerTest, SplitsAreFromThePreviousMarkAndStopGivesTheTotal) {
  // 11932 counts: 10.0001676193030389..., 0xA000AFC2F6CBB244 * 2^-60.
  constexpr TBits Split{0x4002, 0xA000AFC2F6CBB244};
  // 7409581 counts: 6209.9440151527849947..., 0xC20F8D57D1011EB6 * 2^-51.
  constexpr TBits Total{0x400B, 0xC20F8D57D1011EB6};
  TCounterDouble counter(1193180);
  TQuorvaneTimer timer(nullptr);
  counter.Script({1000, 1000 + 11932, 1000 + 23864, 1000 + 35796, 1000 + 7409581});
  timer.Start();
  EXPECT_TRUE(timer.Measuring());
  for (int split = 1; split <= 3; ++split) {
    const Extended elapsed = timer.Elapsed();
    EXPECT_EQ(BitsOf(elapsed), Split) << Testing::Hex(BitsOf(elapsed)) << ", split " << split;
    EXPECT_EQ(Text(elapsed), "10.000167619303") << split;
  }
  timer.Stop();
  EXPECT_FALSE(timer.Measuring());
  EXPECT_EQ(BitsOf(timer.Elapsed()), Total) << Testing::Hex(BitsOf(timer.Elapsed()));  // from Start, not the last split
  EXPECT_EQ(Text(timer.Elapsed()), "6209.94401515279");
  EXPECT_EQ(counter.ReadingCount(), 6);
  timer.Stop();  // idle: nothing changes, no reading
  EXPECT_EQ(Text(timer.Elapsed()), "6209.94401515279");
  EXPECT_EQ(counter.ReadingCount(), 6);
}

TEST(QuorvaneTimerTest, StartWhileMeasuringRestartsFromTheSecondStart) {
  TCounterDouble counter(1000);
  TQuorvaneTimer timer(nullptr);
  // At 1000 counts per second a count is 1 ms. Stop gives 1020 - 25 = 995; measuring from the
  // first Start would give 1010, and from the split 1000.
  counter.Script({10, 20, 25, 1020});
  timer.Start();
  EXPECT_EQ(Text(timer.Elapsed()), "10");
  timer.Start();
  timer.Stop();
  EXPECT_EQ(Text(timer.Elapsed()), "995");
}

TEST(QuorvaneTimerTest, DifferencesAreTwosComplement) {
  const int64_t max = std::numeric_limits<int64_t>::max();
  const int64_t min = std::numeric_limits<int64_t>::min();
  const struct {
    const char* Name;
    int64_t From, To;
    const char* Text;
  } cases[] = {
      {"counter went backwards", 1000, 997, "-3"},
      {"counter wrapped past the largest reading", max - 1, min + 1, "3"},
      {"difference wraps to the most negative", 0, min, "-9.22337203685478E18"},
      {"largest difference", min, max, "-1"},
  };
  // The wrapped case counts max - 1, max, min, min + 1, which is three steps. From min to max is
  // 2^64 - 1 counts, which reads as -1 in 64 signed bits. A new counter and timer in each round
  // keep the rows independent.
  for (const auto& row : cases) {
    TCounterDouble counter(1000);
    TQuorvaneTimer timer(nullptr);
    counter.Script({row.From, row.To});
    timer.Start();
    timer.Stop();
    EXPECT_EQ(Text(timer.Elapsed()), row.Text) << row.Name;
  }
}

TEST(QuorvaneTimerTest, WithoutACounterEveryValueIsZero) {
  TCounterDouble counter(TCounterDouble::Missing, 0);
  counter.SetNow(123456);
  counter.SetStep(1000);
  TQuorvaneTimer timer(nullptr);
  // A failed frequency query skips the constructor's reading. Start and Elapsed do read the
  // counter later, but a tick of 0 turns any difference into 0.
  EXPECT_EQ(counter.ReadingCount(), 0);
  EXPECT_EQ(timer.Frequency(), 0);
  EXPECT_EQ(Text(timer.Tick()), "0");
  timer.Start();
  EXPECT_EQ(Text(timer.Elapsed()), "0");
  timer.Stop();
  EXPECT_EQ(Text(timer.Elapsed()), "0");
}

TEST(QuorvaneTimerTest, FailedFrequencyQueryKeepsWhatItLeft) {
  // The query writes straight into the timer's frequency field, and the constructor does not reset
  // it on failure. A frequency other than 0 is therefore no proof of a counter; the tick is 0 in
  // that case.
  TCounterDouble counter(TCounterDouble::Missing, 777);
  TQuorvaneTimer timer(nullptr);
  EXPECT_EQ(timer.Frequency(), 777);
  EXPECT_EQ(Text(timer.Tick()), "0");
}

// Read before every ordinary static initialiser, the registrations' among
// them: the class's description is a constant, there before any code runs.
[[gnu::init_priority(101)]] const std::string TimerClassNameAtStartUp(TQuorvaneTimer::ClassInfo.Name);

// A stored layout finds the stopwatch by its class name: it registers
// itself, as the controls do, with no call of the program's.
TEST(QuorvaneTimerTest, RegistersItselfByItsClassName) {
  EXPECT_EQ(TimerClassNameAtStartUp, "TQuorvaneTimer");
  EXPECT_EQ(FindComponentClass("TQuorvaneTimer"), &TQuorvaneTimer::ClassInfo);
  EXPECT_EQ(TQuorvaneTimer::ClassInfo.Parent, &TComponent::ClassInfo);
  TQuorvaneTimer timer(nullptr);
  EXPECT_EQ(&timer.ClassType(), &TQuorvaneTimer::ClassInfo);
}

// The stored layout sets Frequency and Tick through their published
// writers, by name; neither may change what the counter gave.
TEST(QuorvaneTimerTest, PublishedWritersChangeNothing) {
  TCounterDouble counter(3579545);
  TQuorvaneTimer timer(nullptr);
  const TPropertyInfo* frequency = TQuorvaneTimer::ClassInfo.FindProperty("Frequency");
  const TPropertyInfo* tick = TQuorvaneTimer::ClassInfo.FindProperty("Tick");
  ASSERT_NE(frequency, nullptr);
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(frequency->Type, TPropertyType::Integer);
  EXPECT_EQ(tick->Type, TPropertyType::ExtendedFloat);
  frequency->Write(timer, TPropertyValue(int64_t{1193180}));
  tick->Write(timer, TPropertyValue(TDecimalText{"0.00083809651519469"}));
  timer.SetFrequency(1);
  timer.SetTick(Extended::FromInt64(5));
  EXPECT_EQ(timer.Frequency(), 3579545);
  EXPECT_EQ(Text(timer.Tick()), "0.000279365114840015");
}

}  // namespace
}  // namespace Quorvane
