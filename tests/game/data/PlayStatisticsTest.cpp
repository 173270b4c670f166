// The play statistics' counting and their stored texts.
#include "game/data/PlayStatistics.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(PlayStatisticsTest, OnlyFrameTimeCountsAndALongFrameCountsAsOneSecond) {
  // A frame counts as its length held between 0 and 1 second, so 86400 counts as 1 and -86400 as
  // 0. Infinity counts as 0, not as 1: it is rejected like NaN, not capped like a long frame.
  const struct {
    double frame;
    double counted;
  } cases[] = {{0.016, 0.016}, {0.0, 0.0}, {-86400.0, 0.0}, {86400.0, 1.0},
               {std::numeric_limits<double>::quiet_NaN(), 0.0}, {std::numeric_limits<double>::infinity(), 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    PlayStatistics statistics;
    statistics.Play(c.frame);
    EXPECT_DOUBLE_EQ(statistics.timePlayed, c.counted);
    EXPECT_DOUBLE_EQ(statistics.runningSeconds, c.counted);
  }
}

TEST(PlayStatisticsTest, KeepsADayOfFiveMinutePointsOfIncomePerMinute) {
  PlayStatistics statistics;
  // Two points more than are kept. The values run from 0 to maxPoints + 1, so dropping 0 and 1
  // leaves 2 at the front.
  for (size_t point = 0; point < PlayStatistics::maxPoints + 2; ++point) {
    // A point is the income of five minutes divided by five: for point 3, 15 is earned and 3 per
    // minute is stored.
    statistics.Earn(static_cast<double>(point) * 5.0);  // `point` per minute
    statistics.Earn(-1000.0);                            // a payment is no income
    // It takes 300 calls, because a single call counts for at most one second.
    for (int second = 0; second < 300; ++second) statistics.Play(1.0);
  }
  ASSERT_EQ(statistics.points.size(), PlayStatistics::maxPoints);
  EXPECT_DOUBLE_EQ(statistics.points.front(), 2.0) << "the two oldest points are dropped";
  EXPECT_DOUBLE_EQ(statistics.points.back(), static_cast<double>(PlayStatistics::maxPoints + 1));
  EXPECT_DOUBLE_EQ(statistics.timePlayed, 300.0 * static_cast<double>(PlayStatistics::maxPoints + 2));
  // The last five minutes have just been closed, so no running time is left to take a rate from.
  EXPECT_FALSE(statistics.RunningRate());
  statistics.Earn(30.0);
  statistics.Play(1.0);
  ASSERT_TRUE(statistics.RunningRate());
  EXPECT_DOUBLE_EQ(*statistics.RunningRate(), 1800.0);  // 30 in a second
  statistics.SeeIdleRate(12.0);
  // A lower rate seen later must not replace the best one.
  statistics.SeeIdleRate(3.0);
  EXPECT_DOUBLE_EQ(statistics.bestIdleRate, 12.0);

  // Read back with one second and 30 earned in the running five minutes, so the unfinished part is
  // covered as well as the closed points.
  PlayStatistics read;
  std::string error;
  ASSERT_TRUE(read.ReadIncome(statistics.IncomeText(), error)) << error;
  ASSERT_TRUE(read.ReadTotals(statistics.TotalsText(), error)) << error;
  EXPECT_EQ(read.points, statistics.points);
  EXPECT_DOUBLE_EQ(read.runningSeconds, statistics.runningSeconds);
  EXPECT_DOUBLE_EQ(read.runningEarned, statistics.runningEarned);
  EXPECT_DOUBLE_EQ(read.totalEarned, statistics.totalEarned);
  EXPECT_DOUBLE_EQ(read.timePlayed, statistics.timePlayed);
  EXPECT_DOUBLE_EQ(read.bestIdleRate, 12.0);
}

// The income text follows the points however they change between two writes: a new point, the oldest
// dropped, a point read from a save, one set by hand.
TEST(PlayStatisticsTest, TheIncomeTextFollowsEveryChangeOfThePointsBetweenWrites) {
  PlayStatistics statistics;
  // Copies the points and the running values into an object that has written nothing before, so
  // its text can't depend on earlier writes. The capture by reference makes each call use the
  // current state.
  const auto writtenAfresh = [&statistics] {
    PlayStatistics fresh;
    fresh.points = statistics.points;
    fresh.runningSeconds = statistics.runningSeconds;
    fresh.runningEarned = statistics.runningEarned;
    return fresh.IncomeText();
  };
  const auto fivePlayedMinutes = [&statistics](double earned) {
    statistics.Earn(earned);
    for (int second = 0; second < 300; ++second) statistics.Play(1.0);
  };
  EXPECT_EQ(statistics.IncomeText(), writtenAfresh());
  fivePlayedMinutes(0.0);
  const std::string onePoint = statistics.IncomeText();
  EXPECT_EQ(onePoint, writtenAfresh());
  // Changed directly in the list, with no method call that could announce it; the next write still
  // has to show it.
  statistics.points.front() = 2.5;
  EXPECT_EQ(statistics.IncomeText(), writtenAfresh());
  EXPECT_NE(statistics.IncomeText(), onePoint);
  // One point exists already, so the list is full after round maxPoints - 2 and drops its oldest
  // in each of the next two rounds. Those three rounds are all compared; before them a comparison
  // every 50 rounds lets many points gather between writes.
  for (size_t point = 0; point <= PlayStatistics::maxPoints; ++point) {
    fivePlayedMinutes(static_cast<double>(point % 7) * 5.0);
    if (point % 50 == 0 || point >= PlayStatistics::maxPoints - 2) {
      EXPECT_EQ(statistics.IncomeText(), writtenAfresh()) << point;
    }
  }
  std::string error;
  // Reading replaces the full list with the single stored point, and writing it again must give
  // the same text.
  ASSERT_TRUE(statistics.ReadIncome(onePoint, error)) << error;
  EXPECT_EQ(statistics.IncomeText(), onePoint);
}

TEST(PlayStatisticsTest, RefusesATextThatDoesNotReadWholeAndKeepsWhatItHad) {
  std::string day = "1;0;0;";
  // The loop includes maxPoints itself, so the text holds one point more than a day may have.
  for (size_t i = 0; i <= PlayStatistics::maxPoints; ++i) day += i ? ",1" : "1";
  // Empty, a field short, another version, an empty or unreadable point, a running five minutes past
  // their end, a negative or overflowing number, and a day and five minutes of points.
  const std::vector<std::string> incomes{"", "1;0;0", "2;0;0;", "1;0;0;1,,2", "1;0;0;1,x", "1;300;0;", "1;-1;0;", "1;0;0;1e999", day};
  PlayStatistics statistics;
  std::string error;
  // A known state that each refused text must leave untouched. The same object goes through all
  // cases, so nothing may be half read.
  ASSERT_TRUE(statistics.ReadIncome("1;10;20;5,6", error)) << error;
  for (const std::string& text : incomes) {
    SCOPED_TRACE(text.substr(0, 40));
    // Cleared so that the check below sees the message of this call and not of the previous one.
    error.clear();
    EXPECT_FALSE(statistics.ReadIncome(text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(statistics.points, (std::deque<double>{5, 6}));
    EXPECT_DOUBLE_EQ(statistics.runningSeconds, 10.0);
  }
  // In turn: a field short, a field too many, a negative number, a space before a number and
  // another version.
  for (const char* text : {"1;1;2", "1;1;2;3;4", "1;1;2;-3", "1; 1;2;3", "0;1;2;3"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(statistics.ReadTotals(text, error));
  }
  EXPECT_DOUBLE_EQ(statistics.timePlayed, 0.0);
}

}  // namespace
