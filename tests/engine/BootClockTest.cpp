// Tests of the boot clock: the system's never goes back, and the test host's moves with frames and
// real time away but not when the player sets the wall clock.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/BootClock.h"
#include "tests/support/TestHost.h"

namespace {

TEST(BootClockTest, TheTestHostsClockMovesWithFramesAndRealTimeButNotWithTheWallClockAlone) {
  TestHost test;
  ASSERT_EQ(&BootClock::Current(), &test.bootClock);
  const auto start = BootClock::SinceBoot();
  test.delta = 0.5;
  test.Step(2);
  EXPECT_EQ(BootClock::SinceBoot() - start, std::chrono::seconds(1));
  test.AdvanceClock(std::chrono::minutes(5));
  EXPECT_EQ(BootClock::SinceBoot() - start, std::chrono::seconds(301));
  test.SetWallClock(std::chrono::hours(24));
  EXPECT_EQ(BootClock::SinceBoot() - start, std::chrono::seconds(301));
}

TEST(BootClockTest, TheSystemClockNeverGoesBack) {
  const SystemBootClock system;
  const auto first = system.SinceBoot();
  const auto second = system.SinceBoot();
  EXPECT_GT(first.count(), 0);
  EXPECT_GE(second, first);
}

}  // namespace
