// Tests of the game clock: where a run's game time starts from the last run's mark, that within a
// run it moves with the boot clock only, and that its mark names one whole-second moment.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/GameClock.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;

struct StartCase {
  const char* name;
  bool marked;                         // a mark was stored
  bool reboot;                         // the machine restarted since
  std::chrono::microseconds bootAway;  // boot clock time since the mark (this boot's, after a reboot)
  std::chrono::microseconds wallAway;  // how far the wall clock reads past the mark
  std::chrono::microseconds fromMark;  // where game time starts, from the mark
  GameClock::Origin origin;
};

class GameClockStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(GameClockStartTest, StartsFromTheMarkByTheBootClockOrTheWallClockNeverBeforeTheMark) {
  const StartCase& c = GetParam();
  TestHost test;
  test.AdvanceClock(1h);  // the mark's boot clock reads an hour
  const GameTimeMark mark{test.clock.Now(), test.bootClock.BootId(), test.bootClock.SinceBoot()};
  if (c.reboot) test.bootClock.Reboot();
  test.bootClock.Advance(c.bootAway);
  test.clock.Set(mark.accounted + c.wallAway);

  const GameClock clock(c.marked ? std::optional(mark) : std::nullopt);
  EXPECT_EQ(clock.origin(), c.origin);
  EXPECT_EQ(clock.Now(), mark.accounted + c.fromMark);
}

using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(
    GameClock, GameClockStartTest,
    testing::Values(
        StartCase{"NoMarkTakesTheWallClock", false, false, 5min, -3h, -3h, GameClock::Origin::Wall},
        StartCase{"TheSameBootCountsTheBootClock", true, false, 5min, 5min, 5min, GameClock::Origin::SameBoot},
        StartCase{"TheSameBootIgnoresAClockSetAhead", true, false, 5min, 3h, 5min, GameClock::Origin::SameBoot},
        StartCase{"TheSameBootIgnoresAClockSetBack", true, false, 5min, -3h, 5min, GameClock::Origin::SameBoot},
        StartCase{"ARebootTakesTheWallClock", true, true, 5min, 2h, 2h, GameClock::Origin::Wall},
        StartCase{"ARebootNeverStartsBeforeTheMark", true, true, 5min, -3h, 0us, GameClock::Origin::Mark}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameClockTest, ABootClockBelowTheMarksUnderTheSameNameCountsAsAnotherBoot) {
  TestHost test;
  test.AdvanceClock(1h);
  const GameTimeMark mark{test.clock.Now(), test.bootClock.BootId(), test.bootClock.SinceBoot() + 2h};
  test.clock.Set(mark.accounted - 1h);
  const GameClock clock(mark);
  EXPECT_EQ(clock.origin(), GameClock::Origin::Mark);
  EXPECT_EQ(clock.Now(), mark.accounted);
}

TEST(GameClockTest, WithinARunGameTimeMovesWithTheBootClockOnly) {
  TestHost test;
  const GameClock clock(std::nullopt);
  const LocalTime start = clock.Now();
  test.SetWallClock(-24h);
  EXPECT_EQ(clock.Now(), start);
  test.SetWallClock(48h);
  EXPECT_EQ(clock.Now(), start);
  test.AdvanceClock(90s);
  EXPECT_EQ(clock.Now(), start + 90s);
  test.delta = 0.5;
  test.Step(2);
  EXPECT_EQ(clock.Now(), start + 91s);
}

TEST(GameClockTest, TheMarkNamesOneWholeSecondOnBothClocks) {
  TestHost test;
  test.AdvanceClock(1h + 250ms);
  const GameClock first(std::nullopt);
  test.AdvanceClock(10s + 500ms);
  const GameTimeMark mark = first.Mark();
  EXPECT_EQ(mark.accounted, TestHost::DefaultStart() + 1h + 10s);
  EXPECT_EQ(mark.sinceBoot, 1h + 10s);
  EXPECT_EQ(mark.bootId, test.bootClock.BootId());
  // The next run on the same boot goes on exactly where this one is, the dropped fraction included.
  test.AdvanceClock(1s);
  EXPECT_EQ(GameClock(mark).Now(), first.Now());
}

TEST(GameClockTest, GameTimeIsTheInstalledRunsAndTheWallClockWithoutOne) {
  TestHost test;
  ASSERT_EQ(GameTime::Current(), nullptr);
  EXPECT_EQ(GameTime::Now(), test.clock.Now());
  const GameClock clock(std::nullopt);
  GameTime::SetCurrent(&clock);
  test.SetWallClock(-1h);
  EXPECT_EQ(GameTime::Now(), clock.Now());
  EXPECT_NE(GameTime::Now(), test.clock.Now());
  GameTime::SetCurrent(nullptr);
  EXPECT_EQ(GameTime::Now(), test.clock.Now());
}

}  // namespace
