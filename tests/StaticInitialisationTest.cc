// The core's tables are read by other units' static initialisers (a literal
// parsed, a number formatted at namespace scope), which may run before any
// start-up code of the core's own: so the tables must need none.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/DecimalLiteral.h"
#include "platform/PowersOfTen.h"
#include "platform/SoftExtended.h"
#include "text/ValueText.h"
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#include "platform/NativeExtended.h"
#endif

namespace Quorvane {
namespace {

template <class TValue>
using TPowers = std::array<TValue, MaxExactPowerOfTen + 1>;

template <class TValue>
TPowers<TValue> ReadPowers() {
  TPowers<TValue> powers;
  for (std::size_t k = 0; k < powers.size(); ++k) powers[k] = ExactPowerOfTen<TValue>(static_cast<int>(k));
  return powers;
}

struct TReading {
  TPowers<TSoftExtended> SoftPowers = ReadPowers<TSoftExtended>();
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
  TPowers<TNativeExtended> NativePowers = ReadPowers<TNativeExtended>();
#endif
  std::optional<Extended> Half = ParseDecimalLiteral("0.5");
  std::string HalfText = Half ? ValueText(*Half) : "";
  std::string ThirdText = ValueText(Extended::FromInt64(1) / Extended::FromInt64(3));
  std::string BigText = ValueText(ExactPowerOfTen(20));
};

// The earliest priority a program may give: it runs before every ordinary
// static initialiser, whatever order the linker put the units in.
[[gnu::init_priority(101)]] const TReading AtStartUp;

template <class TValue>
void ExpectSamePowers(const TPowers<TValue>& early, const TPowers<TValue>& late) {
  for (std::size_t k = 0; k < early.size(); ++k) {
    EXPECT_EQ(early[k].SignExponent(), late[k].SignExponent()) << "10^" << k;
    EXPECT_EQ(early[k].Significand(), late[k].Significand()) << "10^" << k;
  }
}

TEST(StaticInitialisationTest, TablesReadBeforeMainHoldWhatTheyHoldLater) {
  const TReading inMain;
  ExpectSamePowers(AtStartUp.SoftPowers, inMain.SoftPowers);
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
  ExpectSamePowers(AtStartUp.NativePowers, inMain.NativePowers);
#endif
  EXPECT_EQ(AtStartUp.HalfText, "0.5");
  EXPECT_EQ(AtStartUp.ThirdText, "0.333333333333333");
  EXPECT_EQ(AtStartUp.BigText, "1E20");
}

}  // namespace
}  // namespace Quorvane
