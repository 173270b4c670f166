// The sessions model: each start is a new game on the same store, eight hours after the one before,
// and what the tower earned while closed waits in the "while you were away" panel for the bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/Sessions.h"
#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/KeyValueStore.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "game/data/GameUtilities.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"

namespace {

using SavedGame::Shipped;

constexpr double idleRate = 10;     // per second, saved and never recomputed: nothing is left to buy
constexpr double sessionMinutes = 1;

// Every floor built, every station at its top level and managed, stamped far ahead of the real
// clock so that the first session starts exactly there.
std::unique_ptr<KeyValueStore> MaxedTower() {
  Database state(Shipped());
  state.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  for (int32_t floor = 0; floor < Shipped().kitchen.maxFloor; ++floor) SavedGame::AddFloor(state, Shipped().kitchen.maxLevel);
  state.Current().barrier.nextBarrierFloor = Shipped().kitchen.maxFloor + Shipped().kitchen.barrierStep;
  state.Current().idleCash = idleRate;
  state.Current().restaurant.level = Shipped().restaurant.maxLevel;
  state.Current().elevator.level = Shipped().elevator.maxLevel;
  SavedGame::ManageEverything(state);
  state.Current().dateTime = DateTimeText::FormatGeneral(MakeLocalTime(2100, 1, 1, 8, 0, 0));
  auto store = KeyValueStore::OpenInMemory();
  EXPECT_TRUE(store->SetString(Shipped().general.dataName, DatabaseJson::Write(state)));
  return store;
}

// The offline earnings the bot collected in `session`: their amounts, in order.
std::vector<double> Collected(const Sessions::Played& session) {
  std::vector<double> amounts;
  for (const Bot::Purchase& purchase : session.purchases)
    if (purchase.what == "offline earnings") amounts.push_back(purchase.price);
  return amounts;
}

TEST(SessionsTest, EachStartComesEightHoursLaterAndCollectsWhatTheClosedGameEarned) {
  const auto store = MaxedTower();
  ShellSettings shell;
  shell.adsFailLoads = true;  // no video: the plain amount is collected
  std::ostringstream report;
  const Sessions::Outcome outcome =
      Sessions::Run({sessionMinutes, true, 5, {}}, 3, Shipped(), *store, shell, "memory.db", report);
  ASSERT_EQ(outcome.exitCode, 0) << report.str();
  ASSERT_EQ(outcome.sessions.size(), 3u) << report.str();

  EXPECT_TRUE(Collected(outcome.sessions[0]).empty()) << "the first start follows the last save at once\n" << report.str();
  // Closed from the end of one session to the start of the next, within the shipped cap; the time
  // away is counted when the game scene starts, after the loading bar.
  const double away = Sessions::every - sessionMinutes * 60.0 + shell.loadingTime;
  ASSERT_LE(away, Shipped().general.maxOfflineTime);
  for (size_t i = 1; i < outcome.sessions.size(); ++i) {
    const Sessions::Played& session = outcome.sessions[i];
    SCOPED_TRACE(session.number);
    EXPECT_EQ(session.startsAt, static_cast<double>(i) * Sessions::every);
    EXPECT_EQ(session.seconds, sessionMinutes * 60.0);
    EXPECT_EQ(Collected(session), std::vector<double>{idleRate * away}) << report.str();
    for (const Bot::Purchase& purchase : session.purchases) {
      EXPECT_GE(purchase.at, session.startsAt) << purchase.what;
      EXPECT_LE(purchase.at, session.startsAt + session.seconds) << purchase.what;
    }
  }
  const std::string text = report.str();
  EXPECT_NE(text.find("session 2 (day 1, +8h): played 60 s, " + std::to_string(Shipped().kitchen.maxFloor) + " floors, 0 bought, offline earnings " +
                      GameUtilities::Currencies::Convert(idleRate * away) + "\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("session 3 (day 1, +16h)"), std::string::npos) << text;
  EXPECT_NE(text.find("bot: 960:02 offline earnings "), std::string::npos) << "timed from the first start\n" << text;
}

TEST(SessionsTest, OnlyPaymentsInCashCountAsBuying) {
  const struct {
    const char* what;
    bool buys;
  } cases[] = {
      {"floor 12", true},
      {"floor 3 to level 40", true},
      {"elevator to level 7", true},
      {"manager for the restaurant", true},
      {"barrier 2 started", true},
      {"barrier 2 opened", false},
      {"barrier 2 video", false},
      {"offline earnings doubled", false},
      {"reward Day 3", false},
      {"Silver chest claimed", false},
      {"shop boost item x2 10m for diamonds", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Sessions::SpendsCash({0.0, c.what, 1.0}), c.buys) << c.what;
}

}  // namespace
