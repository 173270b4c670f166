// The countdown digits against the C formatter they stand in for: "%lld" and "%02lld".
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "game/meta/CountdownDigits.h"

namespace {

TEST(CountdownDigitsTest, WritesWhatTheCFormatterWritesAfterWhatIsThere) {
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

}  // namespace
