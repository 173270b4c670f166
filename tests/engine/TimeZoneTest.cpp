// UTC and local time in a zone with summer time: offsets on both sides of the change, and the way
// back from local time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/TimeZone.h"

namespace {

using namespace std::chrono;

// Runs the test in central European time (a POSIX rule, so no zone files are needed), then puts the
// process's zone back.
class TimeZoneTest : public testing::Test {
 protected:
  TimeZoneTest() {
    if (const char* zone = std::getenv("TZ")) previous = zone;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~TimeZoneTest() override {
    if (previous)
      setenv("TZ", previous->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> previous;
};

UtcTime Utc(int year, unsigned month, unsigned day, int hour, int minute = 0) {
  return UtcTime{sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute}};
}

TEST_F(TimeZoneTest, LocalTimeFollowsTheOffsetInForce) {
  struct Case {
    UtcTime utc;
    LocalTime local;
  };
  const Case cases[] = {
      {Utc(2026, 1, 15, 12), MakeLocalTime(2026, 1, 15, 13)},          // winter: +1
      {Utc(2026, 7, 1, 12), MakeLocalTime(2026, 7, 1, 14)},            // summer: +2
      {Utc(2026, 3, 29, 0, 59), MakeLocalTime(2026, 3, 29, 1, 59)},    // the last minute before the change
      {Utc(2026, 3, 29, 1), MakeLocalTime(2026, 3, 29, 3)},            // the clocks jump an hour
      {Utc(2026, 12, 31, 23, 30), MakeLocalTime(2027, 1, 1, 0, 30)},   // a new year locally only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeZone::ToLocal(c.utc), c.local);
    EXPECT_EQ(TimeZone::ToUtc(c.local), c.utc);
  }
}

TEST_F(TimeZoneTest, FractionsOfASecondGoBothWays) {
  const UtcTime utc = Utc(2026, 3, 14, 9) + microseconds{250000};
  EXPECT_EQ(TimeZone::ToLocal(utc), MakeLocalTime(2026, 3, 14, 10) + microseconds{250000});
  EXPECT_EQ(TimeZone::ToUtc(TimeZone::ToLocal(utc)), utc);
}

}  // namespace
