// The statistics panel as the player meets it: minutes of managed play shown on the panel and in its
// graph, the same after a restart from the store, the clock set back or forward, and an unreadable
// stored text.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Graph.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/data/PlayStatistics.h"
#include "game/production/GameManager.h"
#include "game/growth/StatisticsPopup.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "tests/scenes/SavedGame.h"

namespace {

constexpr ScenePath openButton = Paths::statisticsButton;
constexpr ScenePath panel = Paths::statistics;
const std::string closeButton = Paths::statistics / PanelParts::frameClose;
const std::string totalEarned = Paths::statistics / "TotalEarned/Value";
const std::string timePlayed = Paths::statistics / "TimePlayed/Value";
const std::string floors = Paths::statistics / "Floors/Value";
const std::string bestIdleRate = Paths::statistics / "BestIdleRate/Value";
const std::string graphPath = Paths::statistics / "IncomeGraph";
constexpr double savedIdleRate = 7.0;

class StatisticsTest : public testing::Test {
 protected:
  StatisticsTest() {
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
    SavedGame::AddFloor(saved, 3);
    SavedGame::AddFloor(saved, 2);
    SavedGame::ManageEverything(saved);
    saved.Current().idleCash = savedIdleRate;
  }

  // A new player's managed tower, stored and started.
  void StartNew() {
    ASSERT_TRUE(SavedGame::Store(test, saved));
    startCash = saved.cash;
    Restart();
  }
  // Starts the scene from what the store holds and runs its first frame.
  void Restart() {
    SavedGame::Load(test);
    test.Step();
  }
  // Sent to the background (it saves) and ended there, as a player's game is.
  void EndInTheBackground() {
    test.Pause();
    test.host.Unload();
    test.Resume();
  }
  void OpenPanel() {
    ASSERT_TRUE(test.Tap(openButton));
    ASSERT_TRUE(test.scene().Find(panel)->activeInHierarchy());
  }
  double Wallet() { return DataManager::Instance().database->cash; }
  const Graph& IncomeGraph() { return *test.scene().Find(graphPath)->GetComponent<Graph>(); }
  const PlayStatistics& Counted() {
    return test.scene().Find(Paths::statistics.up())->GetComponent<StatisticsPopup>()->statistics();
  }

  TestHost test;
  Database saved{SavedGame::Shipped()};
  double startCash = 0.0;
};

TEST_F(StatisticsTest, MinutesOfPlayShowOnThePanelAndInTheGraph) {
  StartNew();
  test.StepSeconds(360);
  OpenPanel();
  // Nothing was bought, so every gain of the wallet is still in it.
  const double earned = Wallet() - startCash;
  ASSERT_GT(earned, 0.0);
  EXPECT_EQ(test.Label(totalEarned), GameUtilities::Currencies::Convert(earned));
  EXPECT_EQ(test.Label(timePlayed), "6m");
  EXPECT_EQ(test.Label(floors), "2");
  EXPECT_EQ(test.Label(bestIdleRate), "7/s");

  // One finished five minutes and the running sixth minute, in cash per minute, hours before now.
  const auto& points = IncomeGraph().points();
  ASSERT_EQ(points.size(), 2u);
  const PlayStatistics& counted = Counted();
  EXPECT_NEAR(counted.runningSeconds, 60.0, 0.1);
  EXPECT_DOUBLE_EQ(points[1].x, 0.0);
  EXPECT_DOUBLE_EQ(points[0].x, -counted.runningSeconds / 3600.0);
  EXPECT_GT(points[0].y, 0.0);
  EXPECT_NEAR(points[0].y * 5.0 + points[1].y * counted.runningSeconds / 60.0, earned, 1e-6 * earned);
  EXPECT_EQ(test.Label(std::string(graphPath) + "/XEnd"), "now");
  EXPECT_EQ(test.Label(std::string(graphPath) + "/XStart"), "-6m");
  EXPECT_EQ(test.Label(std::string(graphPath) + "/YMax"),
            GameUtilities::Currencies::Convert(std::max(points[0].y, points[1].y)) + "/min");
  EXPECT_EQ(test.Label(std::string(graphPath) + "/YMin"), "0");

  // A bought level is no income: the total stays while the wallet goes down.
  ASSERT_TRUE(test.Tap(closeButton));
  EXPECT_FALSE(test.scene().Find(panel)->activeInHierarchy());
  const std::string before = test.Label(totalEarned);
  const double wallet = Wallet();
  GameManager::Instance().SetCash(-wallet / 2.0);
  OpenPanel();
  EXPECT_EQ(test.Label(totalEarned), before);
}

TEST_F(StatisticsTest, TheStatisticsSurviveARestart) {
  StartNew();
  test.StepSeconds(360);
  const double earned = Wallet() - startCash;
  const PlayStatistics before = Counted();
  EndInTheBackground();
  ASSERT_TRUE(test.store().GetString(PlayStatistics::incomeKey));
  ASSERT_TRUE(test.store().GetString(PlayStatistics::totalsKey));

  Restart();
  OpenPanel();
  EXPECT_EQ(test.Label(totalEarned), GameUtilities::Currencies::Convert(earned));
  EXPECT_EQ(test.Label(timePlayed), "6m");
  EXPECT_EQ(test.Label(bestIdleRate), "7/s");
  EXPECT_EQ(Counted().points, before.points);
  EXPECT_DOUBLE_EQ(Counted().totalEarned, before.totalEarned);
  ASSERT_EQ(IncomeGraph().points().size(), 2u);
  EXPECT_DOUBLE_EQ(IncomeGraph().points()[0].y, before.points[0]);

  // Play goes on from there: the running five minutes close into a second point.
  test.StepSeconds(240);
  EXPECT_EQ(test.Label(timePlayed), "10m");
  const PlayStatistics& counted = Counted();
  ASSERT_EQ(counted.points.size(), 2u);
  EXPECT_EQ(counted.points[0], before.points[0]);
  // The running five minutes are a frame old: too short to show a rate.
  ASSERT_LT(counted.runningSeconds, 1.0);
  const auto& points = IncomeGraph().points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[0].x, -(counted.runningSeconds + 300.0) / 3600.0);
  EXPECT_DOUBLE_EQ(points[1].x, -counted.runningSeconds / 3600.0);
  EXPECT_EQ(test.Label(std::string(graphPath) + "/XStart"), "-10m");
  test.StepSeconds(60);
  ASSERT_EQ(IncomeGraph().points().size(), 3u) << "a minute into the next five minutes, they show";
  EXPECT_DOUBLE_EQ(IncomeGraph().points()[2].x, 0.0);
}

// The wall clock moved by the player, during play and between two runs: time played is the frame time
// played, never negative and never a jump.
TEST_F(StatisticsTest, MovingTheClockNeverChangesTheTimePlayed) {
  for (const auto moved : {std::chrono::hours(-24), std::chrono::hours(24)}) {
    SCOPED_TRACE(moved.count());
    test.host.Unload();
    test.store().DeleteKey(PlayStatistics::incomeKey) && test.store().DeleteKey(PlayStatistics::totalsKey);
    saved = Database(SavedGame::Shipped());
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
    SavedGame::AddFloor(saved, 3);
    SavedGame::ManageEverything(saved);
    StartNew();
    test.StepSeconds(120);
    test.SetWallClock(moved);
    test.StepSeconds(120);
    EXPECT_NEAR(Counted().timePlayed, 240.0, 0.1);
    EndInTheBackground();
    test.SetWallClock(moved);
    Restart();
    test.StepSeconds(60);
    OpenPanel();
    EXPECT_EQ(test.Label(timePlayed), "5m");
    EXPECT_NEAR(Counted().timePlayed, 300.0, 0.1);
    EXPECT_GE(Counted().totalEarned, 0.0);
    EXPECT_EQ(Counted().points.size(), 1u);
  }
}

TEST_F(StatisticsTest, AnUnreadableStoredTextStartsOverAndIsLogged) {
  for (const char* text : {"garbage", "1;-5;10;0", "1;nan;1;1", "2;1;1;1", "1;1;1"}) {
    SCOPED_TRACE(text);
    test.host.Unload();
    test.log.lines.clear();
    ASSERT_TRUE(test.store().SetString(PlayStatistics::totalsKey, text));
    StartNew();
    OpenPanel();
    EXPECT_EQ(test.Label(timePlayed), "0s");
    EXPECT_EQ(test.Label(totalEarned), "0");
    bool logged = false;
    for (const auto& line : test.log.lines) logged |= line.text.find(PlayStatistics::totalsKey) != std::string::npos;
    EXPECT_TRUE(logged);
    // The text is kept aside before the next save writes the key again, and that one reads back.
    EXPECT_EQ(test.store().GetString(std::string(PlayStatistics::totalsKey) + ".unreadable"), text);
    test.StepSeconds(10);
    test.Pause();
    test.Resume();
    PlayStatistics reread;
    std::string error;
    EXPECT_TRUE(reread.ReadTotals(test.store().GetString(PlayStatistics::totalsKey).value_or(""), error)) << error;
    EXPECT_NEAR(reread.timePlayed, 10.0, 0.1);
  }
}

}  // namespace
