// Offline earnings as the player meets them: what an absence pays at start and at a resume, the two
// amounts and the recap, collecting in coin shares, doubling by video, the amount kept until it is
// collected and paid once, late rewards, and clocks the player moves.
#include <gtest/gtest.h>

#include <numeric>

#include "game/growth/OfflinePopup.h"
#include "scenes/Paths.h"
#include "tests/scenes/IdleSceneTest.h"

namespace {

class OfflineEarningsTest : public IdleSceneTest {
 protected:
  inline static const std::string collect = Paths::offlineCollect;
  inline static const std::string twice = Paths::offlineDouble;

  OfflineEarningsTest() {
    configuration.general.minOfflineTime = 300;
    configuration.general.maxOfflineTime = 7200;
    saved.Current().idleCash = 10;
  }
  std::string Line(const char* name) { return test.Label(std::string(offlinePopup) + "/" + name); }
  double Waiting() { return Live().Current().offlineCashGain; }
  // The wallet's gains from a tap on `button` until the coins have landed.
  std::vector<double> CollectBy(std::string_view button) {
    return Gains([&] {
      EXPECT_TRUE(test.Tap(button));
      test.StepSeconds(3.0);
    });
  }
};

TEST_F(OfflineEarningsTest, AnAbsencePaysItsCountedTimeAtTheIdleRateAtStartAndAtResume) {
  struct Case {
    int64_t away;
    double rate;
    int32_t offlineFactor;
    double amount;  // 0: no panel
    const char* plain;
    const char* doubled;
    const char* awayLine;
  };
  const Case cases[] = {
      {299, 10, 1, 0, "", "", ""},                                            // shorter than the minimum
      {300, 10, 1, 3000, "3K", "6K", "Away 5m"},                              // the minimum pays
      {7 * 86400, 10, 1, 72000, "72K", "144K", "Away 7d, paid for 2h"},       // a week, capped
      {1000, 10, 2, 20000, "20K", "40K", "Away 16m 40s"},                     // the offline factor
      {-1000, 10, 1, 0, "", "", ""},                                          // the clock set back
      {1000, 0, 1, 0, "", "", ""},                                            // no idle income
  };
  for (const Return way : {Return::Start, Return::Resume})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Name(way) << ", " << c.away << " s away at " << c.rate << "/s");
      configuration.boost.offlineBoostEffective = c.offlineFactor;
      Fresh();
      saved.Current().idleCash = c.rate;
      ReturnAfter(way, c.away);
      EXPECT_DOUBLE_EQ(Waiting(), c.amount);
      ASSERT_EQ(Shown(offlinePopup), c.amount > 0);
      if (c.amount == 0) continue;
      EXPECT_EQ(Line("OfflineCash"), c.plain);
      EXPECT_EQ(Line("RewardedCash"), c.doubled);
      EXPECT_EQ(Line("Away"), c.awayLine);
      EXPECT_EQ(Line("Rate"), "Idle income 10/s");
      EXPECT_EQ(Line("Factors"), "Offline x" + std::to_string(c.offlineFactor));
      EXPECT_FALSE(Shown(std::string(offlinePopup) + "/RanOut"));
      EXPECT_FALSE(Shown(std::string(offlinePopup) + "/Earlier"));

      const std::vector<double> gains = CollectBy(collect);
      ASSERT_EQ(gains.size(), 10u) << "one payment per coin";
      for (const double share : gains) EXPECT_DOUBLE_EQ(share, c.amount / 10);
      EXPECT_DOUBLE_EQ(std::accumulate(gains.begin(), gains.end(), 0.0), c.amount);
      EXPECT_FALSE(Shown(offlinePopup));
      EXPECT_EQ(Waiting(), 0);
    }
}

TEST_F(OfflineEarningsTest, RunningBoostsMultiplyTheAmountAndTheRecapNamesThem) {
  RunningBoost(3, 5000);
  saved.Current().boost.boostRemaining = 5000;
  AwayAtStart(1000);
  Start();
  EXPECT_DOUBLE_EQ(Waiting(), 60000) << "10/s for 1,000 s, items x3 and ad x2";
  EXPECT_EQ(Line("OfflineCash"), "60K");
  EXPECT_EQ(Line("RewardedCash"), "120K");
  EXPECT_EQ(Line("Factors"), "Offline x1, items x3, ad boost x2");
  EXPECT_FALSE(Shown(std::string(offlinePopup) + "/RanOut"));
}

// The boosts take the absence off first: one that ended while away multiplies none of it.
TEST_F(OfflineEarningsTest, ABoostThatRanOutWhileAwayDoesNotMultiplyTheAbsence) {
  for (const Return way : {Return::Start, Return::Resume}) {
    SCOPED_TRACE(Name(way));
    Fresh();
    saved.Current().idleCash = 10;
    saved.Current().boost.boostRemaining = 3600;
    RunningBoost(3, 10800);
    RunningBoost(2, 600);
    ReturnAfter(way, 7200);
    EXPECT_DOUBLE_EQ(Waiting(), 216000) << "7,200 s at 10/s, the value-3 item alone";
    EXPECT_EQ(Line("Factors"), "Offline x1, items x3");
    EXPECT_EQ(Line("RanOut"), "Ran out while away: item x2, ad boost");
  }
}

TEST_F(OfflineEarningsTest, AWaitingAmountGrowsWithTheNextAbsenceSurvivesARestartAndIsPaidOnce) {
  AwayAtStart(1000);
  Start();
  ASSERT_DOUBLE_EQ(Waiting(), 10000);
  test.Pause();
  test.AdvanceClock(std::chrono::seconds(500));
  test.Resume();
  EXPECT_DOUBLE_EQ(Waiting(), 15000) << "added to, not replaced";
  EXPECT_EQ(Line("OfflineCash"), "15K");
  EXPECT_EQ(Line("Earlier"), "Waiting from before: 10K");
  EXPECT_EQ(Line("Away"), "Away 8m 20s");

  // A second resume at once pays nothing new and loses nothing.
  test.Pause();
  test.Resume();
  EXPECT_DOUBLE_EQ(Waiting(), 15000);

  KilledInTheBackground(100);
  EXPECT_DOUBLE_EQ(Stored()->Current().offlineCashGain, 15000);
  Restart();
  ASSERT_TRUE(Shown(offlinePopup)) << "the restart shows what still waits";
  EXPECT_EQ(Line("OfflineCash"), "15K");
  EXPECT_EQ(Line("Earlier"), "Waiting from before: 15K");
  EXPECT_FALSE(Shown(std::string(offlinePopup) + "/Away")) << "100 s is below the minimum";
  const double before = Live().cash;
  ASSERT_TRUE(test.Tap(collect));
  test.Step(2);  // some coins still fly when the game is closed
  test.Quit();
  EXPECT_DOUBLE_EQ(Stored()->cash, before + 15000) << "every coin paid, once";
  EXPECT_EQ(Stored()->Current().offlineCashGain, 0);
}

TEST_F(OfflineEarningsTest, AVideoDoublesTheAmount) {
  AwayAtStart(1000);
  Start();
  WaitForVideo();
  const std::vector<double> gains = Gains([&] {
    ASSERT_TRUE(test.Tap(twice));
    WatchToTheEnd();
    test.StepSeconds(3.0);
  });
  EXPECT_DOUBLE_EQ(std::accumulate(gains.begin(), gains.end(), 0.0), 20000);
  EXPECT_EQ(gains.size(), 10u);
  EXPECT_FALSE(Shown(offlinePopup));
  EXPECT_EQ(Waiting(), 0);
}

TEST_F(OfflineEarningsTest, ARewardThatArrivesAfterTheAmountWasCollectedPaysNothingMore) {
  AwayAtStart(1000);
  Start();
  WaitForVideo();
  ASSERT_TRUE(test.Tap(twice));
  test.StepSeconds(2.0);
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));  // closed early: no reward
  test.Step();
  ASSERT_TRUE(Shown(offlinePopup));
  const std::vector<double> paid = CollectBy(collect);
  EXPECT_DOUBLE_EQ(std::accumulate(paid.begin(), paid.end(), 0.0), 10000);

  // Another part of the game shows a video without registering a reward of its own: the panel's
  // reward is still the registered one when it pays out.
  WaitForVideo();
  const double after = Live().cash;
  AdsController::Instance->ShowRewardedVideoAd();
  WatchToTheEnd();
  test.StepSeconds(3.0);
  EXPECT_EQ(Live().cash, after);
}

TEST_F(OfflineEarningsTest, WithoutAVideoTheNoticeShowsAndThePlainCollectStillWorks) {
  shell.adsFailLoads = true;
  AwayAtStart(1000);
  Start();
  test.StepSeconds(1.5);
  ASSERT_TRUE(test.Tap(twice));
  EXPECT_EQ(test.Label(Paths::notice / "Text"), "No available video at the moment.");
  EXPECT_TRUE(Shown(offlinePopup));
  const std::vector<double> paid = CollectBy(collect);
  EXPECT_DOUBLE_EQ(std::accumulate(paid.begin(), paid.end(), 0.0), 10000);
}

TEST_F(OfflineEarningsTest, AClockMovedForwardInTheBackgroundPaysOnlyTheRealTimeAway) {
  Start();
  for (int i = 0; i < 3; ++i) {
    test.Pause();
    test.SetWallClock(std::chrono::hours(24));
    test.Resume();
    EXPECT_FALSE(Shown(offlinePopup)) << "round " << i;
    EXPECT_EQ(Waiting(), 0);
  }
  test.Pause();
  test.AdvanceClock(std::chrono::seconds(1000));
  test.SetWallClock(std::chrono::hours(24));
  test.Resume();
  EXPECT_DOUBLE_EQ(Waiting(), 10000) << "1,000 real seconds, not a day";
  EXPECT_EQ(Line("Away"), "Away 16m 40s");
}

TEST_F(OfflineEarningsTest, ANegativeWaitingAmountFromADamagedSavePaysNothing) {
  saved.Current().offlineCashGain = -5000;
  const double before = saved.cash;
  Start();
  EXPECT_EQ(Waiting(), 0);
  EXPECT_FALSE(Shown(offlinePopup));
  EXPECT_EQ(Live().cash, before);
}

}  // namespace
