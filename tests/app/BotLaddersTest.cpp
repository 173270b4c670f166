// The bot and the reward ladders: it claims every claimable slot of both, one a frame through the
// rewards panel, closes the panel, and collects what the claims posted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Bot.h"
#include "engine/DateTimeText.h"
#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "game/data/DataManager.h"
#include "game/rewards/InboxManager.h"
#include "scenes/Paths.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

TEST(BotLaddersTest, TheBotClaimsEveryClaimableSlotOfBothLaddersAndClosesThePanel) {
  TestHost test;
  test.delta = 0.25;
  Database state(SavedGame::Shipped());
  state.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  SavedGame::AddFloor(state);
  ASSERT_TRUE(SavedGame::Store(test, state));
  ASSERT_TRUE(test.store().SetInt("Stamina", 0));  // no floor to buy
  ASSERT_TRUE(test.store().SetString("Inbox", R"({"entries": [], "offered": ["welcome"]})"));
  // Day 3 of the cycle, day 1 claimed: days 2 and 3 wait.
  ASSERT_TRUE(test.store().SetString("MonthStartDate", DateTimeText::FormatSortable(test.clock.Now() - std::chrono::hours(49))));
  ASSERT_TRUE(test.store().SetInt("DailyReward0", 1));
  SavedGame::Load(test);
  test.Step();

  Bot bot;
  double seconds = 0;
  for (; seconds < 11 * 60; seconds += test.delta) {
    FrameInput input;
    input.seconds = test.delta;
    input.taps = bot.Play(test.scene(), seconds);
    ASSERT_TRUE(RunFrame(test.host, input));
  }
  std::ostringstream report;
  Bot::ReportPurchases(bot.purchases(), report);
  for (const char* line : {" reward Day 2 0\n", " reward Day 3 0\n", " reward 10 Min 0\n"})
    EXPECT_NE(report.str().find(line), std::string::npos) << line << " in\n" << report.str();
  EXPECT_EQ(report.str().find(" reward Day 4"), std::string::npos) << report.str();
  EXPECT_EQ(report.str().find(" reward Day 1 "), std::string::npos) << "claimed before" << report.str();
  EXPECT_EQ(test.store().GetInt("DailyReward1"), 1);
  EXPECT_EQ(test.store().GetInt("DailyReward2"), 1);
  EXPECT_EQ(test.store().GetInt("Cycle0"), 1);
  EXPECT_FALSE(test.scene().Find(Paths::rewards)->activeSelf()) << "closed when nothing is left";
  EXPECT_TRUE(InboxManager::Instance->ibRewards().empty()) << "what the claims posted is collected";
}

}  // namespace
