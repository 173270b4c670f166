// Tests of the boot clock: the system's never goes back and names its boot, and the test host's moves
// with frames and real time away but not when the player sets the wall clock, and restarts on a reboot.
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

TEST(BootClockTest, TheSystemNamesItsBootTheSameEveryTime) {
  const SystemBootClock system;
  EXPECT_FALSE(system.BootId().empty());
  EXPECT_EQ(system.BootId(), SystemBootClock().BootId());
}

TEST(BootClockTest, AFakeRebootCountsFromZeroUnderANewName) {
  FakeBootClock clock("test");
  clock.Advance(std::chrono::hours(3));
  const std::string before = clock.BootId();
  EXPECT_EQ(FakeBootClock("test").BootId(), before) << "the same machine's first boot";
  clock.Reboot();
  EXPECT_EQ(clock.SinceBoot(), std::chrono::microseconds{0});
  EXPECT_NE(clock.BootId(), before);
}

}  // namespace
