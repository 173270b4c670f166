// The countdown digits against the C formatter they stand in for: "%lld", "%02lld", "%.0f", "%02.0f".
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "game/meta/CountdownDigits.h"

namespace {

// Runs every value through both CountdownDigits::Append and snprintf, with and without the
// two-digit minimum, and compares whole strings that both start with the letter m, so text already
// in the string has to survive the call.
TEST(CountdownDigitsTest, WritesWholeNumbersWhatTheCFormatterWritesAfterWhatIsThere) {
  for (const long long value : {0LL, 1LL, 9LL, 10LL, 59LL, 99LL, 100LL, 86399LL, -1LL, -9LL, -10LL, LLONG_MAX, LLONG_MIN}) {
    for (const bool twoDigits : {false, true}) {
      char expected[32];
      std::snprintf(expected, sizeof expected, twoDigits ? "m%02lld" : "m%lld", value);
      std::string text = "m";
      CountdownDigits::Append(text, value, twoDigits);
      EXPECT_EQ(text, expected) << value << (twoDigits ? " in two digits" : "");
    }
  }
}

TEST(CountdownDigitsTest, WritesWholeDoublesWhatTheCFormatterWritesAfterWhatIsThere) {
  for (const double value : {0.0, 1.0, 9.0, 10.0, 59.0, 99.0, 180.0, 9007199254740992.0, 8.99e18, 9e18, 1e22, DBL_MAX}) {
    for (const bool twoDigits : {false, true}) {
      // DBL_MAX has 309 digits under %.0f, so with the m and the terminator it needs 311 bytes;
      // the 32 that are enough for a long long would cut it short.
      char expected[400];
      std::snprintf(expected, sizeof expected, twoDigits ? "m%02.0f" : "m%.0f", value);
      std::string text = "m";
      CountdownDigits::Append(text, value, twoDigits);
      EXPECT_EQ(text, expected) << value << (twoDigits ? " in two digits" : "");
    }
  }
}

}  // namespace
