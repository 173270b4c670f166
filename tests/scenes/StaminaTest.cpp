// The stamina meter on the main screen as the player meets it: its entries at first start, the
// refill from game time after time away, a clock moved back or forward, an unreadable timer,
// spends and rewards, and the refused settings.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/DateTimeText.h"
#include "game/data/GameUtilities.h"
#include "tests/scenes/GrowthSceneTest.h"
#include "tests/support/CaseNames.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class StaminaTest : public GrowthSceneTest {
 protected:
  std::optional<LocalTime> StoredNext() {
    return DateTimeText::ParseGeneral(test.store().GetString("nextdate").value_or(""));
  }
  // The meter reads `meter`, and the countdown `countdown`, or is hidden when that is null (full).
  void ExpectShown(const char* meter, const char* countdown) {
    EXPECT_EQ(test.Label(staminaLabel), meter);
    if (countdown) {
      EXPECT_TRUE(Active(staminaTime));
      EXPECT_EQ(test.Label(staminaTime), countdown);
    } else {
      EXPECT_FALSE(Active(staminaTime));
    }
  }
};

TEST_F(StaminaTest, AFirstStartShowsTenAndTheFirstPointsCountdown) {
  const LocalTime start = test.clock.Now();
  StartWithShell();
  EXPECT_EQ(test.Label(staminaLabel), "10/30");
  EXPECT_EQ(test.store().GetInt("Stamina", -1), 10);
  ASSERT_TRUE(StoredNext());
  EXPECT_EQ(*StoredNext(), start + minutes(GameStaminaSettings().refillMinutes));
  EXPECT_TRUE(Active(staminaTime));
  EXPECT_EQ(test.Label(staminaTime), "01m : 59s");
}

struct Refill {
  const char* name;
  int32_t stamina;
  std::optional<int> dueInSeconds;  // nullopt: an unreadable "nextdate"
  const char* meter;
  const char* countdown;  // nullptr: hidden (full)
};

class StaminaRefillTest : public StaminaTest, public testing::WithParamInterface<Refill> {};

// The scene's settings: a point every 2 minutes, the meter full at 30.
TEST_P(StaminaRefillTest, CatchesUpWithTimeAwayWithoutEverPassingTheMaximum) {
  const Refill& c = GetParam();
  StoredStamina(c.stamina);
  if (c.dueInSeconds)
    StoredNextDate(seconds(*c.dueInSeconds));
  else
    ASSERT_TRUE(test.store().SetString("nextdate", "the 3rd of Smarch"));
  StartWithShell();
  ExpectShown(c.meter, c.countdown);
  ASSERT_TRUE(StoredNext());
  EXPECT_LE(*StoredNext() - test.clock.Now(), minutes(GameStaminaSettings().refillMinutes));
}

using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(
    Stamina, StaminaRefillTest,
    testing::Values(
        // 30 minutes away: 15 points and the one due, but the meter stops at 30.
        Refill{"ThirtyMinutesAwayFillsToTheMaximum", 20, -30 * 60, "30/30", nullptr},
        // Minutes past due over 2 to the nearest whole number, plus the point due; the timer restarts.
        Refill{"JustUnderFiveMinutesPaysThree", 10, -(5 * 60 - 1), "13/30", "02m : 00s"},
        Refill{"SevenAndAHalfMinutesPaysFive", 10, -(7 * 60 + 30), "15/30", "02m : 00s"},
        Refill{"NotYetDue", 10, 60, "10/30", "00m : 59s"},
        // Stamped on a clock three hours behind: the wait would be three hours longer, so it
        // restarts as the meter loads.
        Refill{"StampedThreeHoursAheadRestartsTheTimer", 10, 3 * 3600, "10/30", "01m : 59s"},
        Refill{"UnreadableTimerRestarts", 10, std::nullopt, "10/30", "01m : 59s"},
        // Years forward pays no more than the maximum.
        Refill{"YearsForwardPaysNoMoreThanTheMaximum", 0, -3 * 365 * 24 * 3600, "30/30", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored meter no play can reach is brought into range at the start, with a log line.
TEST_F(StaminaTest, AStoredMeterOutOfRangeIsRepairedAtTheStart) {
  const int32_t highest = GameStaminaSettings().maxStamina + StaminaSystem::maxAboveMeter;
  const struct {
    int32_t stored;
    int32_t repaired;
  } cases[] = {{-1000000, 0}, {2147483647, highest}, {highest, highest}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    test.log.lines.clear();
    StoredStamina(c.stored);
    StartWithShell();
    EXPECT_EQ(Stamina().totalStamina, c.repaired);
    EXPECT_EQ(test.store().GetInt("Stamina"), c.repaired);
    EXPECT_EQ(test.log.Has("repaired: Stamina was " + std::to_string(c.stored) + ", now " + std::to_string(c.repaired)),
              c.stored != c.repaired);
  }
}

TEST_F(StaminaTest, AnUnreadableTimerIsLogged) {
  ASSERT_TRUE(test.store().SetString("nextdate", "31/31/2026 25:00"));
  StartWithShell();
  EXPECT_TRUE(test.log.Has("the stamina timer \"31/31/2026 25:00\" could not be read", LogLevel::Error));
}

TEST_F(StaminaTest, TheClockSetBackWhilePlayingNeitherMintsNorLengthensTheWait) {
  StoredStamina(10);
  StartWithShell();
  test.SetWallClock(-std::chrono::hours(5));
  test.StepSeconds(1);
  EXPECT_EQ(test.Label(staminaLabel), "10/30");
  EXPECT_EQ(test.Label(staminaTime), "01m : 58s") << "the wait goes on as if the clock had not moved";
  test.SetWallClock(std::chrono::hours(5));
  test.Step();
  EXPECT_EQ(test.Label(staminaLabel), "10/30") << "putting the clock right pays nothing";
  test.StepSeconds(120);
  EXPECT_EQ(test.Label(staminaLabel), "11/30");
}

struct StaminaMove {
  const char* name;
  bool real;                     // real time passes (both clocks move), else only the wall clock is set
  std::chrono::microseconds by;  // how far, before the frame
  const char* meter;
  const char* countdown;  // nullptr: hidden (full)
};

class StaminaClockMoveTest : public StaminaTest, public testing::WithParamInterface<StaminaMove> {};

// Quarter-second frames with the next point due 60 s after the start: the frame at 1.25 s has just
// shown "00m : 58s". The frame after the move shows what game time says: moved by real time only.
TEST_P(StaminaClockMoveTest, TheFrameAfterTheMoveShowsTheMeterOfGameTime) {
  const StaminaMove& c = GetParam();
  test.delta = 0.25;
  StoredStamina(10);
  StoredNextDate(seconds(60));
  StartWithShell();
  test.Step(4);
  ASSERT_EQ(test.Label(staminaTime), "00m : 58s");
  if (c.real)
    test.AdvanceClock(c.by);
  else
    test.SetWallClock(c.by);
  test.Step();
  ExpectShown(c.meter, c.countdown);
}

INSTANTIATE_TEST_SUITE_P(
    Stamina, StaminaClockMoveTest,
    testing::Values(
        // 1.5 s: 58.5 s to go, whatever the wall clock says.
        StaminaMove{"WallBackInsideTheSecond", false, -std::chrono::milliseconds(500), "10/30", "00m : 58s"},
        StaminaMove{"WallForwardADay", false, std::chrono::hours(24), "10/30", "00m : 58s"},
        StaminaMove{"WallBackADay", false, -std::chrono::hours(24), "10/30", "00m : 58s"},
        // 2.5 s: a step of the countdown between two frames.
        StaminaMove{"ASecondOfRealTime", true, std::chrono::seconds(1), "10/30", "00m : 57s"},
        StaminaMove{"ADayOfRealTime", true, std::chrono::hours(24), "30/30", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Frames a microsecond apart, the first run exactly at the moment the next point is due.
TEST_F(StaminaTest, ThePointIsPaidInTheFrameAMicrosecondPastItsMoment) {
  test.delta = 1e-6;
  StoredStamina(10);
  StoredNextDate(seconds(60));
  const LocalTime due = test.clock.Now() + seconds(60);
  StartWithShell();
  test.AdvanceClock(due - test.clock.Now() - std::chrono::microseconds(1));
  test.Step();
  ASSERT_EQ(test.clock.Now(), due);
  EXPECT_EQ(test.Label(staminaLabel), "10/30");
  EXPECT_EQ(test.Label(staminaTime), "00m : 00s");
  test.Step();
  EXPECT_EQ(test.Label(staminaLabel), "11/30");
  EXPECT_EQ(test.Label(staminaTime), "02m : 00s");
}

// Quarter-second frames: the countdown steps once in four of them; the change itself must show in
// the frame after it, whichever that is.
TEST_F(StaminaTest, ASpendAndARewardShowInTheNextFrame) {
  test.delta = 0.25;
  StoredStamina(30);
  saved.cash = 1000;
  StartWithShell();
  test.Step(4);  // 1.25 s
  ASSERT_FALSE(Active(staminaTime));
  ASSERT_TRUE(test.Tap(buyCash));
  test.Step();  // 1.5 s: the timer restarted at the spend, 1.25 s
  EXPECT_EQ(test.Label(staminaLabel), "25/30");
  EXPECT_TRUE(Active(staminaTime));
  EXPECT_EQ(test.Label(staminaTime), "01m : 59s");
  test.Step(4);  // 2.5 s: the countdown has just stepped
  ASSERT_EQ(test.Label(staminaTime), "01m : 58s");
  Stamina().SetStamina(10);
  test.Step();  // 2.75 s
  EXPECT_EQ(test.Label(staminaLabel), "35/30");
  EXPECT_FALSE(Active(staminaTime)) << "full: the countdown hides";
}

struct Spend {
  int32_t stamina;
  const char* after;
  bool timerRestarts;
};
std::string NameOf(const Spend& c) { return "Stamina" + CaseNames::Number(c.stamina); }

class StaminaSpendTest : public StaminaTest, public testing::WithParamInterface<Spend> {};

// A floor costs 5 in this scene. Leaving "full" restarts the timer; a spend that stays at or above
// the maximum leaves it frozen.
TEST_P(StaminaSpendTest, AFloorSpendsFiveAndRestartsTheTimerOnlyWhenLeavingFull) {
  const Spend& c = GetParam();
  StoredStamina(c.stamina);
  StoredNextDate(-std::chrono::hours(1));  // left over from long ago: a full meter does not refill
  saved.cash = 1000;
  StartWithShell();
  test.StepSeconds(30);
  const LocalTime before = *StoredNext();
  ASSERT_TRUE(test.Tap(buyCash));
  EXPECT_EQ(test.Label(staminaLabel), c.after);
  if (c.timerRestarts)
    EXPECT_EQ(*StoredNext(), std::chrono::floor<seconds>(test.clock.Now() + minutes(2)));
  else
    EXPECT_EQ(*StoredNext(), before);
}

INSTANTIATE_TEST_SUITE_P(Stamina, StaminaSpendTest,
                         testing::Values(Spend{30, "25/30", true}, Spend{33, "28/30", true},
                                         Spend{45, "40/30", false}),
                         CaseNames::Generator());

struct Reward {
  int32_t stamina;
  int32_t reward;
  const char* after;
};
std::string NameOf(const Reward& c) { return "Stamina" + CaseNames::Number(c.stamina) + "Reward" + CaseNames::Number(c.reward); }

class StaminaRewardTest : public StaminaTest, public testing::WithParamInterface<Reward> {};

TEST_P(StaminaRewardTest, GoesBeyondTheMaximumWithNoHeroSelected) {
  StoredStamina(GetParam().stamina);
  StartWithShell();
  Stamina().SetStamina(GetParam().reward);
  EXPECT_EQ(test.Label(staminaLabel), GetParam().after);
  EXPECT_EQ(test.store().GetInt("Stamina", -1), Stamina().totalStamina);
}

INSTANTIATE_TEST_SUITE_P(Stamina, StaminaRewardTest,
                         testing::Values(Reward{25, 15, "40/30"}, Reward{10, 5, "15/30"}, Reward{30, 1, "31/30"}),
                         CaseNames::Generator());

struct Setting {
  const char* name;
  StaminaSettings settings;
  StaminaSettings used;
};

class StaminaSettingTest : public testing::TestWithParam<Setting> {};

TEST_P(StaminaSettingTest, ANonPositiveRefillPeriodOrNegativeCostIsRefused) {
  const Setting& c = GetParam();
  TestHost test;
  test.Load([&](Scene& scene) { scene.CreateObject("Stamina").AddComponent<StaminaSystem>(test.store(), c.settings); });
  test.Step();
  const StaminaSystem& meter = *StaminaSystem::Instance;
  EXPECT_EQ(meter.refillMinutes, c.used.refillMinutes);
  EXPECT_EQ(meter.addStaminaEveryMin, c.used.addStaminaEveryMin);
  EXPECT_EQ(meter.deductStamina, c.used.deductStamina);
  const auto next = DateTimeText::ParseGeneral(test.store().GetString("nextdate").value_or(""));
  ASSERT_TRUE(next);
  EXPECT_GT(*next, test.clock.Now()) << "the timer lies ahead, so a refill never pays at once";
}

INSTANTIATE_TEST_SUITE_P(Stamina, StaminaSettingTest,
                         testing::Values(Setting{"ZeroPeriod", {30, 10, 4, 0}, {30, 10, 4, 4}},
                                         Setting{"NegativePeriod", {30, 10, 4, -2}, {30, 10, 4, 4}},
                                         Setting{"ZeroCatchUp", {30, 10, 0, 3}, {30, 10, 4, 3}},
                                         Setting{"NegativeCost", {30, -5, 2, 2}, {30, 10, 2, 2}},
                                         Setting{"Accepted", {20, 5, 2, 3}, {20, 5, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
