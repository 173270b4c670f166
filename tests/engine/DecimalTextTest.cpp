// The floating-point texts agree with the standard library's to the character: shortest digits of
// doubles and floats, fixed decimals, and reading back, over tables and many random bit patterns.
#include "engine/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The expected texts come from std::to_chars and the expected readings from std::from_chars, and
// the tests compare DecimalText with them exactly, without a tolerance. Doubles() feeds both the
// digit test and the read-back test, so the same values are checked in both directions. The random
// generators have fixed seeds, so a value that fails comes up again on the next run.
template <class T>
std::string StandardShortest(T value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string StandardScientific(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr);
}

std::string StandardFixed(double value, int decimals) {
  // The largest double has 309 digits before the point, so with two decimals it needs 312
  // characters, far more than the 64 that suffice for shortest texts.
  char text[400];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}

// Shortest gets only the magnitude, and the sign is written here. Negative zero is not less than
// zero and would lose its sign, but Doubles() holds no zeros.
std::string OursScientific(double value) {
  std::string text = value < 0 ? "-" : "";
  DecimalText::AppendScientific(text, DecimalText::Shortest(std::fabs(value)), 'e');
  return text;
}

template <class T, class Bits>
T FromBits(Bits bits) {
  T value;
  // Copying the bytes reinterprets them without breaking the aliasing rules; both types must have
  // the same size.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Random bit patterns (every magnitude and every subnormal alike), the powers of two (where the
// spacing of doubles changes, the hardest case for shortest digits) and money-like values.
std::vector<double> Doubles() {
  std::mt19937_64 random(20270102);
  std::vector<double> values;
  while (values.size() < 200000) {
    const double value = FromBits<double>(random());
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  // 2^-1074 is the smallest subnormal and 2^1023 the largest finite power of two; one exponent
  // more would give infinity.
  for (int exponent = -1074; exponent <= 1023; ++exponent) values.push_back(std::ldexp(1.0, exponent));
  // The values run from 1000000000.01 to about 19999000000199.99, so cents sit behind many leading
  // digits.
  for (int i = 1; i < 20000; ++i) values.push_back(i * 0.01 + i * 1e9);
  values.insert(values.end(), {0.1, 0.3, 1e15, 9.995, 123456789012345680.0, 5e-324, std::numeric_limits<double>::max()});
  return values;
}

TEST(DecimalTextTest, ShortestDoubleDigitsAreTheStandardOnes) {
  for (const double value : Doubles()) ASSERT_EQ(OursScientific(value), StandardScientific(value)) << value;
}

TEST(DecimalTextTest, ShortestFloatTextIsTheStandardOne) {
  std::mt19937 random(7);
  std::vector<float> values = {0.0f, -0.0f, 5.0f, 2.5f, 0.1f, 1e10f, 123456.0f, 1e-5f, 3.4028235e38f, 1e-45f};
  while (values.size() < 200000) {
    // The generator's result type may be wider than 32 bits, and FromBits needs exactly the size
    // of a float.
    const float value = FromBits<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (int exponent = -149; exponent <= 127; ++exponent) values.push_back(std::ldexp(1.0f, exponent));
  // Without a format, to_chars picks the shorter of fixed and scientific, so this checks the
  // choice of notation as well as the digits: 123456 stays plain, while 1e10 becomes 1e+10.
  for (const float value : values) ASSERT_EQ(DecimalText::ShortestText(value), StandardShortest(value)) << value;
}

TEST(DecimalTextTest, FixedDecimalsAreTheStandardOnes) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(0.0, 1000.0);
  for (int i = 0; i < 50000; ++i) {
    const double value = mantissa(random);
    for (const int decimals : {0, 1, 2}) ASSERT_EQ(DecimalText::Fixed(value, decimals), StandardFixed(value, decimals)) << value;
  }
  // Most of these look like ties but are not stored exactly: 2.675 lies just below its decimal
  // text, so two decimals give 2.67, while 0.005 lies just above and gives 0.01.
  for (const double value : {0.005, 0.015, 2.675, 9.995, 99.95, 1e19, 1e300, std::numeric_limits<double>::max()})
    for (const int decimals : {0, 1, 2}) EXPECT_EQ(DecimalText::Fixed(value, decimals), StandardFixed(value, decimals)) << value;
}

// What std::from_chars makes of the whole text: the value, or nullopt when it stops early or fails.
std::optional<double> StandardRead(const std::string& text, std::chars_format format) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  // The error covers texts without a number and values out of range such as 1e400, the end check
  // covers leftovers as in "1e5x", and the last check drops "inf" and "nan", which from_chars
  // accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

TEST(DecimalTextTest, ReadTakesWhatTheStandardReaderTakes) {
  const std::vector<std::string> texts = {
      "0", "-0", "1", "1.5", "-2.25", ".5", "5.", ".", "", "-", "+1", " 1", "1 ", "1e5", "1E-3", "1e", "1e+",
      "2.5e+300", "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072011e-308", "0x10", "inf", "nan",
      "1..2", "1.2.3", "1735689600.123", "00012", "1,5", "e5", "1e5x", "123456789012345678901234567890",
      "0.1000000000000000055511151231257827", "9007199254740993",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(DecimalText::Read(text), StandardRead(text, std::chars_format::general)) << text;
    // The fixed format knows no exponent, so "1e5" stops at the e and must give nullopt here,
    // though the general form reads 100000.
    EXPECT_EQ(DecimalText::Read(text, DecimalText::Form::FixedPoint), StandardRead(text, std::chars_format::fixed)) << text;
  }
}

TEST(DecimalTextTest, ReadGivesBackEveryDoubleFromItsShortestText) {
  for (const double value : Doubles()) {
    const std::string text = StandardShortest(value);
    const std::optional<double> read = DecimalText::Read(text);
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_EQ(*read, value) << text;
  }
}

}  // namespace
