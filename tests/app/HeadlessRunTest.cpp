// The headless run in-process: the bot playing a state with floors through taps, the simulated
// clock, a seeded run repeating exactly, and the report's lines.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "app/Bot.h"
#include "app/HeadlessRun.h"
#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/FrontEnd.h"
#include "engine/KeyValueStore.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

// A player's state with `floors` kitchen floors at level 1, every tutorial step done and no cash.
Database StateWithFloors(int floors, std::string stamp) {
  Database state(Shipped());
  state.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  state.cash = 0;
  for (int i = 0; i < floors; ++i) SavedGame::AddFloor(state);
  state.Current().dateTime = std::move(stamp);
  return state;
}

// A stamp far ahead of the real clock, so the simulated clock starts exactly there in every run.
LocalTime FutureStart() { return MakeLocalTime(2100, 1, 1, 8, 0, 0); }

struct Outcome {
  int exitCode = -1;
  std::string report;
  std::unique_ptr<Database> saved;
};

Outcome Headless(const Database& state, HeadlessOptions options) {
  const auto store = KeyValueStore::OpenInMemory();
  EXPECT_TRUE(store->SetString(Shipped().general.dataName, DatabaseJson::Write(state)));
  ShellSettings shell;
  shell.adsFailLoads = true;  // no sponsor card can come up over the stations
  std::ostringstream report;
  Outcome run;
  run.exitCode = RunHeadless(options, Shipped(), *store, shell, "memory.db", report);
  run.report = report.str();
  run.saved = std::move(DatabaseJson::Read(store->GetString(Shipped().general.dataName).value_or("")).database);
  return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HeadlessRunTest, TheBotsTapsGrowTheWalletOfAOneFloorStateAndASeededRunRepeats) {
  const Database state = StateWithFloors(1, DateTimeText::FormatGeneral(FutureStart()));
  const Outcome idle = Headless(state, {3.0, false, 7, {}});
  const Outcome played = Headless(state, {3.0, true, 7, {}});
  const Outcome again = Headless(state, {3.0, true, 7, {}});
  ASSERT_EQ(played.exitCode, 0) << played.report;
  ASSERT_TRUE(idle.saved && played.saved && again.saved);
  EXPECT_EQ(idle.saved->cash, 0.0) << "no taps, no cash";
  EXPECT_GT(played.saved->cash, 0.0) << played.report;
  EXPECT_EQ(played.report, again.report);
  EXPECT_EQ(played.saved->cash, again.saved->cash);

  for (const char* line : {"simulated 180 s in 10800 frames\n", "floors: 1\n", "levels: restaurant 1, elevator 1, floor 1 1\n",
                           "idle rate: ", "bot: no purchases\n"})
    EXPECT_TRUE(Has(played.report, line)) << line << " in\n" << played.report;
  EXPECT_FALSE(Has(idle.report, "bot:")) << "only a bot run reports the bot";
}

TEST(HeadlessRunTest, TheClockStartsAtTheLaterOfTheRealTimeAndTheStampAndMovesWithSimulatedTime) {
  // A stamp ahead of the real time: the run starts there and saves exactly the simulated time later.
  const Outcome ahead = Headless(StateWithFloors(1, DateTimeText::FormatGeneral(FutureStart())), {1.5, false, std::nullopt, {}});
  ASSERT_TRUE(ahead.saved);
  EXPECT_EQ(ahead.saved->Current().dateTime, DateTimeText::FormatGeneral(FutureStart() + std::chrono::seconds{90}));

  // A stamp in the past: the run starts at the real time.
  const LocalTime before = SystemClock().Now();
  const Outcome behind = Headless(StateWithFloors(1, DateTimeText::FormatGeneral(MakeLocalTime(2001, 1, 1))), {1.5, false, std::nullopt, {}});
  const LocalTime after = SystemClock().Now();
  ASSERT_TRUE(behind.saved);
  const auto stamp = DateTimeText::ParseGeneral(behind.saved->Current().dateTime);
  ASSERT_TRUE(stamp);
  EXPECT_GE(*stamp, before + std::chrono::seconds{89});  // the text drops the fraction of a second
  EXPECT_LE(*stamp, after + std::chrono::seconds{90});
  EXPECT_LE(Clock::Now(), after + std::chrono::seconds{5}) << "the simulated clock was left installed";
}

// The bot on the real game scene with more floors than the canvas shows: it scrolls down to each.
TEST(HeadlessRunTest, TheBotScrollsToFloorsBelowTheCanvasAndSetsEveryFloorCooking) {
  TestHost test;
  Database state = StateWithFloors(7, DateTimeText::FormatGeneral(TestHost::DefaultStart()));
  ASSERT_TRUE(SavedGame::Store(test, state));
  SavedGame::Load(test);
  test.Step();
  const auto Stock = [&](size_t floor) { return DataManager::Instance().database->Current().kitchen.at(floor)->cash; };
  // Each new floor goes first among the floors, so the bottom one, floor 7, is KitchenFloor[0].
  EXPECT_FALSE(test.Tap("World/KitchenContent/KitchenFloor[0]/Tap")) << "off the canvas at the start";

  Bot bot;
  double seconds = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    FrameInput input;
    input.seconds = test.delta;
    input.taps = bot.Play(test.scene(), seconds);
    ASSERT_TRUE(RunFrame(test.host, input));
    seconds += test.delta;
  }
  for (size_t floor = 0; floor < 7; ++floor) EXPECT_GT(Stock(floor), 0.0) << "floor " << floor + 1;
}

TEST(HeadlessRunTest, PurchaseLinesGiveTheSimulatedTimeWhatAndThePrice) {
  std::ostringstream none;
  Bot::ReportPurchases({}, none);
  EXPECT_EQ(none.str(), "bot: no purchases\n");
  std::ostringstream some;
  Bot::ReportPurchases({{65.4, "floor 2", 1500.0}, {3725.0, "elevator level 3", 12.0}}, some);
  EXPECT_EQ(some.str(), "bot: 01:05 floor 2 1.5K\nbot: 62:05 elevator level 3 12\n");
}

}  // namespace
