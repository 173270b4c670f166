// The short money and duration texts and the seconds since a saved stamp.
#include "game/data/GameUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/ui/Text.h"

namespace {

using std::chrono::microseconds;
using std::chrono::seconds;

TEST(GameUtilitiesTest, MoneyTexts) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {
      {0, "0"},
      {0.5, "0"},
      {1.5, "2"},
      {2.5, "2"},
      {999.4, "999"},
      {999.5, "1000"},  // rounded below 1000, so no suffix
      {1000, "1K"},
      {1500, "1.5K"},
      {10000, "10K"},  // a one-decimal rounding ending in .0 shows no decimal
      {10049, "10K"},
      {12345, "12.3K"},
      {12350, "12.4K"},  // 12.35 * 10 is exactly 123.5 in doubles, which goes up to the even 124
      {12250, "12.2K"},  // 122.5 goes down to the even 122
      {99949, "99.9K"},
      {99960, "100K"},  // 99.96 rounds to 100.0 within the K suffix
      {100000, "100K"},
      {123456, "123K"},
      {999499, "999K"},
      {999999, "1000K"},  // 999.999 is below 1000, so M is never tried
      {1e6, "1M"},
      {2e6, "2M"},
      {1.25e9, "1.2B"},
      {1e12, "1T"},
      {1e15, "1aa"},
      {4.56e20, "456ab"},
      {1e90, "1az"},
      {999e90, "999az"},
      {-0.4, "0"},
      {-1.5, "-2"},
      {-2.5, "-2"},
      {-999.5, "-1000"},
      {-5000, "-5000"},
      {-1234567.8, "-1234568"},
      {-1e20, "-1E+20"},
      // From 10^93 no quotient falls below 1000: the bare quotient by 10^90, unrounded.
      {1e93, "1000.0000000000001"},  // 10^93 / 10^90 in doubles
      {1.5e93, "1500"},
      {1.2345e95, "123450"},
      {1e120, "1E+30"},
      // Next to every rounding edge: ties go to the even neighbour, a zero tenth is left out, and a
      // quotient that rounds up to the next digit keeps its suffix.
      {99.95, "100"},
      {999.95, "1000"},
      {1050, "1K"},  // 1.05 * 10 is exactly 10.5 in doubles, which goes down to the even 10
      {1250, "1.2K"},
      {1350, "1.4K"},
      {2.25e6, "2.2M"},
      {9950, "10K"},  // 99.5 goes up to the even 100
      {998500, "998K"},
      {999500, "1000K"},
      {999950, "1000K"},
      {99950000, "100M"},
      {99.95e15, "100aa"},
      {1e21, "1ac"},
      {999999999999999, "1000T"},
      {1000000000000002, "1aa"},
      {-999999999999999, "-999999999999999"},
      {std::numeric_limits<double>::denorm_min(), "0"},
      {-0.0, "0"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(GameUtilities::Currencies::Convert(amount), text) << amount;
}

// The three notations side by side. Below 1000 (and for what is no finite number) all three write
// the short text; from 1000 scientific and engineering keep three significant digits.
TEST(GameUtilitiesTest, MoneyTextsInEachNotation) {
  using Notation = GameUtilities::Currencies::Notation;
  const struct {
    double amount;
    const char* shortText;
    const char* scientific;
    const char* engineering;
  } cases[] = {
      {0, "0", "0", "0"},
      {-2.5, "-2", "-2", "-2"},
      {999.4, "999", "999", "999"},
      {999.5, "1000", "1000", "1000"},  // rounded below 1000: no power of ten
      {1000, "1K", "1.00e3", "1.00e3"},
      {1500, "1.5K", "1.50e3", "1.50e3"},
      {12345, "12.3K", "1.23e4", "12.3e3"},
      {99960, "100K", "1.00e5", "100e3"},  // 99.96 rounds up into the next digit
      {99950, "100K", "9.99e4", "100e3"},  // 9.995 * 100 is 999.4999... in doubles: it stays 9.99
      {123456, "123K", "1.23e5", "123e3"},
      {999999, "1000K", "1.00e6", "1.00e6"},  // the mantissa rounds to the next power up
      {1e6, "1M", "1.00e6", "1.00e6"},
      {4.56e20, "456ab", "4.56e20", "456e18"},
      {1e90, "1az", "1.00e90", "1.00e90"},
      {1.5e93, "1500", "1.50e93", "1.50e93"},
      {1.7976931348623157e308, "1.797693134862316E+218", "1.80e308", "180e306"},
      {-1e20, "-1E+20", "-1E+20", "-1E+20"},
      {1005, "1K", "1.00e3", "1.00e3"},  // 1.005 * 100 is just below 100.5
      {1050, "1K", "1.05e3", "1.05e3"},
      {9995, "10K", "9.99e3", "9.99e3"},
      {999500, "1000K", "9.99e5", "1.00e6"},  // 9.995 stays 9.99, while 999.5 goes to the even 1000
      {99.95e15, "100aa", "9.99e16", "100e15"},
      {1e21, "1ac", "1.00e21", "1.00e21"},
      {std::numeric_limits<double>::infinity(), "Infinity", "Infinity", "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity", "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN", "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtilities::Currencies::Convert(c.amount, Notation::Short), c.shortText) << c.amount;
    EXPECT_EQ(GameUtilities::Currencies::Convert(c.amount, Notation::Scientific), c.scientific) << c.amount;
    EXPECT_EQ(GameUtilities::Currencies::Convert(c.amount, Notation::Engineering), c.engineering) << c.amount;
  }
  // The one-argument text follows the chosen notation.
  GameUtilities::Currencies::notation = Notation::Engineering;
  EXPECT_EQ(GameUtilities::Currencies::Convert(12345), "12.3e3");
  GameUtilities::Currencies::notation = Notation::Short;
  EXPECT_EQ(GameUtilities::Currencies::Convert(12345), "12.3K");
}

TEST(GameUtilitiesTest, EverySuffixMatchesItsPowerOfAThousand) {
  ASSERT_EQ(GameUtilities::Currencies::format.size(), 30u);
  EXPECT_EQ(GameUtilities::Currencies::format.front(), "K");
  EXPECT_EQ(GameUtilities::Currencies::format[4], "aa");
  EXPECT_EQ(GameUtilities::Currencies::format.back(), "az");
  for (size_t i = 0; i < GameUtilities::Currencies::format.size(); ++i) {
    const double divisor = std::pow(1000.0, static_cast<double>(i + 1));
    const std::string suffix(GameUtilities::Currencies::format[i]);
    EXPECT_EQ(GameUtilities::Currencies::Convert(2.5 * divisor), "2.5" + suffix);
    EXPECT_EQ(GameUtilities::Currencies::Convert(250 * divisor), "250" + suffix);
  }
}

TEST(GameUtilitiesTest, DurationTexts) {
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {
      {0, "0s"},
      {1, "1s"},
      {59, "59s"},
      {60, "1m"},
      {61, "1m1s"},
      {125, "2m5s"},
      {3599, "59m59s"},
      {3600, "1h"},
      {3601, "1h"},  // seconds are not shown next to hours
      {3660, "1h1m"},
      {7200, "2h"},
      {86399, "23h59m"},
      {86400, "1d"},
      {86400 + 59, "1d"},
      {86400 + 3599, "1d"},
      {90061, "1d1h"},
      {2147483647, "24855d3h"},
      // Negative counts fall through to the seconds form, with the remainder's sign.
      {-1, "-1s"},
      {-75, "-15s"},
      {-3600, "0s"},
      {-2147483647 - 1, "-8s"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtilities::DateTime::Convert(seconds), text) << seconds;
}

TEST(GameUtilitiesTest, AChangeCarriesOneSign) {
  const struct {
    const char* amount;
    const char* text;
  } cases[] = {
      {"7/s", "+7/s"}, {"-7/s", "-7/s"}, {"0", "+0"}, {"1.5K", "+1.5K"}, {"-1.5K/s", "-1.5K/s"}, {"-0.25", "-0.25"}, {"", "+"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameUtilities::String::Signed(c.amount), c.text) << c.amount;
}

TEST(GameUtilitiesTest, ALabelShowsExactlyTheLastContent) {
  Text label("old");
  Text other;
  const std::string texts[] = {"12.3K", "", "<color=#FFD700FF>1d1h</color>", "12.3K"};
  for (const auto& content : texts) {
    GameUtilities::String::ToText(label, content);
    EXPECT_EQ(label.GetText(), content);
  }
  // Nothing of one call is left in the shared builder for the next label.
  GameUtilities::String::ToText(other, "59s");
  EXPECT_EQ(other.GetText(), "59s");
  EXPECT_EQ(label.GetText(), "12.3K");
}

class OfflineTest : public testing::Test {
 protected:
  void SetUp() override { Clock::SetCurrent(&clock); }
  void TearDown() override { Clock::SetCurrent(nullptr); }

  // 3/14/2026 9:05:07 PM
  const LocalTime stamped = MakeLocalTime(2026, 3, 14, 21, 5, 7);
  FakeClock clock{stamped};
};

TEST_F(OfflineTest, SecondsSinceAStamp) {
  const struct {
    std::optional<std::string_view> stamp;
    microseconds clockAhead;  // how far the clock is past 3/14/2026 9:05:07 PM
    int32_t seconds;
  } cases[] = {
      {"", microseconds{0}, 0},
      {"", seconds{5000}, 0},
      {"3/14/2026 9:05:07 PM", microseconds{0}, 0},
      {"3/14/2026 9:05:07 PM", seconds{90061}, 90061},
      {"3/14/2026 8:05:07 PM", microseconds{0}, 3600},
      {"3/14/2026 10:05:07 PM", microseconds{0}, -3600},
      {"3/14/2026 9:05 PM", microseconds{0}, 7},
      {" 3/14/2026 9:05:07 PM ", microseconds{0}, 0},
      // Half seconds go to the even neighbour.
      {"3/14/2026 9:05:07 PM", microseconds{500000}, 0},
      {"3/14/2026 9:05:07 PM", microseconds{1500000}, 2},
      {"3/14/2026 9:05:07 PM", microseconds{2500000}, 2},
      {"3/14/2026 9:05:07 PM", microseconds{2500001}, 3},
      {"3/14/2026 9:05:07 PM", microseconds{-500000}, 0},
      {"3/14/2026 9:05:07 PM", microseconds{-1500000}, -2},
      // Beyond 32 bits the count saturates at either end.
      {"1/1/1900 12:00:00 AM", microseconds{0}, 2147483647},
      {"1/1/2200 12:00:00 AM", microseconds{0}, -2147483647 - 1},
      // No stamp at all counts from the first day of year one.
      {std::nullopt, microseconds{0}, 2147483647},
      // Texts that do not read as a general stamp count as no time away.
      {"garbage", seconds{5000}, 0},
      {"2026-03-14 21:05:07", seconds{5000}, 0},
      {"14.03.2026 21:05:07", seconds{5000}, 0},
      {"2/30/2026 9:05:07 PM", seconds{5000}, 0},
  };
  for (const auto& [stamp, clockAhead, expected] : cases) {
    clock.Set(stamped + clockAhead);
    EXPECT_EQ(GameUtilities::DateTime::Offline(stamp), expected)
        << (stamp ? std::string(*stamp) : "(no stamp)") << " with the clock " << clockAhead.count() << " us ahead";
  }
}

TEST_F(OfflineTest, TakesTheStampsAsTheGameStoresThem) {
  const std::string saved = DateTimeText::FormatGeneral(clock.Now());
  clock.Advance(seconds{42});
  EXPECT_EQ(GameUtilities::DateTime::Offline(saved), 42);
  EXPECT_EQ(GameUtilities::DateTime::Offline("3/14/2026 9:05:00 PM"), 49);
}

}  // namespace
