// The number helpers: half-to-even rounding, rounding to decimals, the int32 conversion and the double text.
#include "engine/Number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(NumberTest, RoundHalfEvenSendsTiesToTheEvenNeighbour) {
  // Exact halves decide the rule: 2.5 goes down to 2 and 3.5 up to 4, and the negative ties mirror
  // the positive ones. Values that are not ties go to the nearest whole number.
  const struct {
    double value;
    double rounded;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {999.5, 1000},
      {1000.5, 1000},
      {1.4, 1},
      {1.6, 2},
      {-1.5, -2},
      {-2.5, -2},
      {-1.4, -1},
      {-1.6, -2},
      {0.49999999999999994, 0},              // adding 0.5 and flooring would give 1
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: adding 0.5 would round up to the next even
      {1e300, 1e300},
  };
  // The comparison is exact, with no tolerance. It treats 0.0 and -0.0 as equal, so the sign of a
  // zero needs the separate check below.
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Number::RoundHalfEven(value), rounded) << value;
  // A tie rounding to zero from below keeps its sign.
  EXPECT_TRUE(std::signbit(Number::RoundHalfEven(-0.5)));
  // NaN is not equal even to itself, so EXPECT_EQ could not test this.
  EXPECT_TRUE(std::isnan(Number::RoundHalfEven(nan)));
  EXPECT_EQ(Number::RoundHalfEven(infinity), infinity);
}

TEST(NumberTest, RoundToScalesRoundsAndDividesInDoubles) {
  // The value is multiplied by a power of ten, rounded half to even and divided again: 12.345
  // becomes 123.45, then 123, then 12.3. Whether something is a tie is decided after the
  // multiplication, in doubles, so it can differ from what the decimal digits suggest. Dividing
  // 123 by 10 gives the double nearest to 12.3, the same one as the literal.
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {12.345, 1, 12.3},
      {99.96, 1, 100},
      {0.25, 1, 0.2},   // 2.5 goes to 2
      {0.35, 1, 0.4},   // 0.35 * 10 is exactly 3.5 in doubles, which goes to 4
      {-12.35, 1, -12.4},
      {2.675, 2, 2.68},  // 2.675 * 100 is 267.5 in doubles
      {1.005, 2, 1.0},   // 1.005 * 100 is just below 100.5
      {0.125, 2, 0.12},
      {1234.5, 0, 1234},
      {1.5, 0, 2},
  };
  for (const auto& [value, decimals, rounded] : cases)
    EXPECT_EQ(Number::RoundTo(value, decimals), rounded) << value << " to " << decimals;
}

TEST(NumberTest, ToInt32TruncatesAndSaturates) {
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t highest = std::numeric_limits<int32_t>::max();
  // The fraction is dropped toward zero, and what lies outside the range stops at the nearer end.
  // Positive infinity breaks that pattern: 1e20 gives the highest value but infinity the lowest,
  // so it needs handling apart from large finite numbers. A bare cast would be undefined for the
  // values out of range and for NaN.
  const struct {
    double value;
    int32_t converted;
  } cases[] = {
      {0, 0},
      {1.9, 1},
      {-1.9, -1},
      {-0.5, 0},
      {2147483647.0, highest},
      {2147483647.9, highest},
      {2147483648.0, highest},
      {1e20, highest},
      {-2147483648.0, lowest},
      {-2147483648.9, lowest},
      {-2147483649.0, lowest},
      {-1e20, lowest},
      {nan, 0},
      {infinity, lowest},  // the conversion's stated rule for +infinity
      {-infinity, lowest},
  };
  for (const auto& [value, converted] : cases) EXPECT_EQ(Number::ToInt32(value), converted) << value;
}

TEST(NumberTest, AddSaturatedHoldsAtTheEndsOfTheRange) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
  // 2147483640 + 20 is 2147483660, past the top, so the sum stops at 2147483647. The change has 64
  // bits, and -1 + INT64_MIN does not fit even there, so a plain 64-bit addition followed by a
  // clamp would overflow before the clamp is reached.
  const struct {
    int32_t value;
    int64_t change;
    int32_t sum;
  } cases[] = {
      {2147483640, 20, top},           {5, -7, -2},          {bottom + 3, -10, bottom},
      {top, 1, top},                   {bottom, -1, bottom}, {0, INT64_MAX, top},
      {-1, INT64_MIN, bottom},         {top, INT64_MIN, bottom}, {100, 0, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(Number::AddSaturated(c.value, c.change), c.sum) << c.value << " + " << c.change;
}

TEST(NumberTest, ToTextWritesTheShortestGeneralForm) {
  // Plain digits are used from 0.0001 up to just below 1e15 in size, and the exponent form outside
  // that range. The exponent has a sign and at least two digits, as in "1E-05" and "1E+100". The
  // digits are the fewest that still identify the double, and negative zero loses its sign.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.30000000000000004, "0.30000000000000004"},
      {12.3, "12.3"},
      {1000, "1000"},
      {-5000, "-5000"},
      {-0.001, "-0.001"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {1.25e-7, "1.25E-07"},
      {1e14, "100000000000000"},
      {123456789012345.6, "123456789012345.6"},
      {1e15, "1E+15"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {1e93, "1E+93"},
      {1e100, "1E+100"},
      {-2.5e20, "-2.5E+20"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {nan, "NaN"},
      {infinity, "Infinity"},
      {-infinity, "-Infinity"},
      // Both sides of the switches between plain and exponent forms, whole and fractional.
      {-123, "-123"},
      {999.95, "999.95"},
      {0.00012, "0.00012"},
      {9.999999999999999e-05, "9.999999999999999E-05"},
      {-1e-5, "-1E-05"},
      {1e-100, "1E-100"},
      {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
      {100000000000000.5, "100000000000000.5"},
      {999999999999999, "999999999999999"},
      {-999999999999999, "-999999999999999"},
      {999999999999999.9, "999999999999999.9"},
      {1000000000000002, "1.000000000000002E+15"},
      {9007199254740992, "9.007199254740992E+15"},
      {1e21, "1E+21"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Number::ToText(value), text) << value;
}

// Reads a text the way ToText writes it: an optional exponent "E+XX" / "E-XX".
double Read(const std::string& text) {
  // Starting from NaN makes a text that could not be parsed fail the caller's comparison too,
  // because from_chars leaves the value alone on error.
  double value = nan;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << text;
  // Parsing must use up the whole text. Without this check, trailing characters after a valid
  // number would go unnoticed.
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

TEST(NumberTest, EveryTextReadsBackToTheSameDouble) {
  // Only finite values belong here, since a NaN would never compare equal to itself.
  // 9007199254740993 is 2^53 + 1, which no double can hold, so the literal already becomes
  // 9007199254740992.
  std::vector<double> values = {0.1,    0.2,      1.0 / 3, 2.0 / 3,  12.345, 99.96, 999.999,  1234.5678,
                                1e-300, 6.02e23, 1e22,    1e21,     9007199254740993.0, 0.000123456789,
                                -7.77,  std::numeric_limits<double>::min(), std::numeric_limits<double>::max()};
  // Powers of ten and both of their neighbours cover every switch between plain and exponent forms.
  for (int exponent = -20; exponent <= 25; ++exponent) {
    const double power = std::pow(10.0, exponent);
    // At 1e15 the neighbour below still gets plain digits while the power itself gets an exponent,
    // so both forms are read back right at the switch. The neighbours are taken from the computed
    // power, so the test does not depend on pow being exact.
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, infinity), -power});
  }
  for (const double value : values) EXPECT_EQ(Read(Number::ToText(value)), value) << Number::ToText(value);
}

TEST(NumberTest, IntegerTextsArePlainDigits) {
  // The typed arguments select the integer versions. Passed as a double, the lowest 64-bit value
  // would come out as "-9.223372036854776E+18" and lose its last digits.
  EXPECT_EQ(Number::ToText(int32_t{0}), "0");
  EXPECT_EQ(Number::ToText(int32_t{-15}), "-15");
  EXPECT_EQ(Number::ToText(std::numeric_limits<int32_t>::max()), "2147483647");
  EXPECT_EQ(Number::ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

}  // namespace
