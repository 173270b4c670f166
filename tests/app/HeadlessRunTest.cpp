// The headless run in-process: the bot playing a state with floors through taps, the simulated
// clock, a seeded run repeating exactly, and the report's lines.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/data/GameUtilities.h"
#include "game/data/RewardTables.h"
#include "game/economy/GameProcess.h"
#include "scenes/Paths.h"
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

// Without `videos`, no sponsor card can come up over the stations.
Outcome Headless(const Database& state, HeadlessOptions options, bool videos = false) {
  const auto store = KeyValueStore::OpenInMemory();
  EXPECT_TRUE(store->SetString(Shipped().general.dataName, DatabaseJson::Write(state)));
  // An empty stamina meter: the bot buys no floor, so the stations' taps alone earn what is saved.
  EXPECT_TRUE(store->SetInt("Stamina", 0));
  // The welcome gift collected long ago: the wallet grows by the bot's taps alone.
  EXPECT_TRUE(store->SetString("Inbox", R"({"entries": [], "offered": ["welcome"]})"));
  // The day's reward ladders claimed already: nothing to claim in these minutes.
  EXPECT_TRUE(store->SetString("MonthStartDate", DateTimeText::FormatSortable(FutureStart())));
  EXPECT_TRUE(store->SetInt("DailyReward0", 1));
  EXPECT_TRUE(store->SetString("LastDayLogin", DateTimeText::FormatSortable(FutureStart())));
  ShellSettings shell;
  shell.adsFailLoads = !videos;
  std::ostringstream report;
  Outcome run;
  run.exitCode = RunHeadless(options, Shipped(), *store, shell, "memory.db", report);
  run.report = report.str();
  run.saved = std::move(DatabaseJson::Read(store->GetString(Shipped().general.dataName).value_or("")).database);
  return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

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

  for (const char* line : {"simulated 180 s in 10800 frames\n", "floors: 1\n", "levels: restaurant ", "idle rate: "})
    EXPECT_TRUE(Has(played.report, line)) << line << " in\n" << played.report;
  // Every level and every manager the saved state gained is one purchase line, and nothing else is.
  const Restaurant& after = played.saved->Current();
  const int levelsBought = after.restaurant.level + after.elevator.level + after.kitchen[0]->level - 3;
  EXPECT_GT(levelsBought, 0) << played.report;
  EXPECT_EQ(Count(played.report, " to level "), levelsBought) << played.report;
  EXPECT_EQ(Count(played.report, "bot: "), levelsBought + static_cast<int>(after.profile.size())) << played.report;
  EXPECT_EQ(Count(played.report, "manager for the "), static_cast<int>(after.profile.size())) << played.report;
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
  EXPECT_FALSE(test.Tap(Paths::kitchenContent / "KitchenFloor[0]/Tap")) << "off the canvas at the start";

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

// At the first barrier with cash enough: the bot pays for the timer, watches the videos offered, waits
// out the rest, opens the barrier, closes the rating prompt and buys the next floor; it selects the
// owned hero with the largest cash bonus.
TEST(HeadlessRunTest, TheBotClearsTheFirstBarrierAndSelectsTheBestOwnedHero) {
  Database state = StateWithFloors(5, DateTimeText::FormatGeneral(FutureStart()));
  GameProcess rules;
  rules.configuration = &Shipped();
  const double floorPrice = rules.GetFloorPrice(5);
  const double barrierPrice = floorPrice / Shipped().kitchen.unlockBarrierFactor;
  state.cash = barrierPrice + floorPrice;  // the barrier and the sixth floor; the seventh is far off
  const auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store->SetString(Shipped().general.dataName, DatabaseJson::Write(state)));
  ASSERT_TRUE(store->SetInt("MartaState", 1));  // +5 % cash
  ASSERT_TRUE(store->SetInt("BramState", 1));   // +10 % cash
  std::ostringstream out;
  ASSERT_EQ(RunHeadless({12.0, true, 3, {}}, Shipped(), *store, ShellSettings{}, "memory.db", out), 0);
  const std::string report = out.str();
  for (const std::string& line : {std::string(" hero Bram 0\n"), " barrier 1 started " + GameUtilities::Currencies::Convert(barrierPrice) + "\n",
                                  std::string(" barrier 1 video 0\n"), std::string(" barrier 1 cleared 0\n"),
                                  std::string(" barrier 1 opened 0\n"), " floor 6 " + GameUtilities::Currencies::Convert(floorPrice) + "\n"})
    EXPECT_TRUE(Has(report, line)) << line << " in\n" << report;
  // The taps' earnings may pay for the seventh floor too; the saved count agrees with what was bought.
  EXPECT_TRUE(Has(report, Has(report, " floor 7 ") ? "floors: 7\n" : "floors: 6\n")) << report;
  EXPECT_EQ(store->GetInt("BramState", 0), 2);
  EXPECT_EQ(store->GetInt("MartaState", 0), 1);
  // Started right after the loading bar, the 10-minute barrier cleared minutes early thanks to the videos.
  EXPECT_TRUE(Has(report, "bot: 00:02 barrier 1 started")) << report;
  const size_t cleared = report.find(" barrier 1 cleared");
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_LT(report.substr(cleared - 5, 5), "08:00") << report;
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

namespace {

// An hour longer away than the shipped cap pays for, at 10 per second. Every station is at its top
// level and managed, so the bot has nothing to spend the earnings on.
constexpr double awayRate = 10;
Database AwayPastTheCap() {
  const auto away = std::chrono::seconds(Shipped().general.maxOfflineTime) + std::chrono::hours(1);
  Database state = StateWithFloors(1, DateTimeText::FormatGeneral(SystemClock().Now() - away));
  state.Current().idleCash = awayRate;
  state.Current().restaurant.level = Shipped().restaurant.maxLevel;
  state.Current().elevator.level = Shipped().elevator.maxLevel;
  state.Current().kitchen[0]->level = Shipped().kitchen.maxLevel;
  SavedGame::ManageEverything(state);
  return state;
}

// What the capped absence pays, times `factor`.
double PaidAway(int factor) { return awayRate * Shipped().general.maxOfflineTime * factor; }

TEST(HeadlessRunTest, TheBotDoublesTheOfflineEarningsWhenAVideoIsReady) {
  const Outcome run = Headless(AwayPastTheCap(), {1.0, true, 7, {}}, true);
  ASSERT_EQ(run.exitCode, 0) << run.report;
  ASSERT_TRUE(run.saved);
  EXPECT_TRUE(Has(run.report, " offline earnings doubled " + GameUtilities::Currencies::Convert(PaidAway(2)) + "\n")) << run.report;
  EXPECT_FALSE(Has(run.report, " offline earnings " + GameUtilities::Currencies::Convert(PaidAway(1)) + "\n"))
      << "paid once" << run.report;
  EXPECT_GE(run.saved->cash, PaidAway(2));
  EXPECT_EQ(run.saved->Current().offlineCashGain, 0);
}

TEST(HeadlessRunTest, TheBotCollectsTheOfflineEarningsAndUsesTheBoostItemsItHolds) {
  // The game scene comes after the two seconds of the loading bar.
  Database state = AwayPastTheCap();
  state.item.push_back(std::make_unique<Item>(Item{600, 2, 2}));
  state.item.push_back(std::make_unique<Item>(Item{300, 3, 1}));
  const Outcome run = Headless(state, {1.0, true, 7, {}});
  ASSERT_EQ(run.exitCode, 0) << run.report;
  ASSERT_TRUE(run.saved);
  for (const std::string& line : {"bot: 00:02 offline earnings " + GameUtilities::Currencies::Convert(PaidAway(1)) + "\n",
                                  std::string("bot: 00:02 boost item x2 10m 0\n"), std::string("bot: 00:02 boost item x3 5m 0\n")})
    EXPECT_TRUE(Has(run.report, line)) << line << " in\n" << run.report;
  EXPECT_EQ(run.saved->Current().offlineCashGain, 0);
  EXPECT_GE(run.saved->cash, PaidAway(1));
  EXPECT_TRUE(run.saved->item.empty()) << "every item used";
  const auto& boosts = run.saved->Current().boost.boosts;
  ASSERT_EQ(boosts.size(), 2u);
  EXPECT_EQ(boosts[0]->effective, 2);
  EXPECT_GT(boosts[0]->remaining, 1100) << "two ten-minute items merged, a minute counted";
  EXPECT_EQ(boosts[1]->effective, 3);
}

}  // namespace

namespace {

// A chest whose time ran out before the start: the bot opens the chest panel, chooses it, claims it
// into the inbox, closes the panel and collects the entry; the other chests keep counting.
TEST(HeadlessRunTest, TheBotClaimsAReadyChestIntoTheInbox) {
  const auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store->SetString(Shipped().general.dataName,
                               DatabaseJson::Write(StateWithFloors(1, DateTimeText::FormatGeneral(FutureStart())))));
  ASSERT_TRUE(store->SetString("UnlockSilverAfter", DateTimeText::FormatGeneral(FutureStart() - std::chrono::minutes(1))));
  std::ostringstream out;
  ASSERT_EQ(RunHeadless({1.0, true, 7, {}}, Shipped(), *store, ShellSettings{}, "memory.db", out), 0);
  const std::string report = out.str();
  EXPECT_EQ(Count(report, " Silver chest claimed 0\n"), 1) << report;
  EXPECT_EQ(Count(report, " chest claimed"), 1) << "no other chest is ready" << report;
  EXPECT_EQ(Count(report, " inbox: SILVER REWARD IS CLAIM YOU CAN COLLECT REWARD NOW 0\n"), 1) << report;
  EXPECT_FALSE(Has(store->GetString("Inbox", ""), "SILVER REWARD")) << "collected exactly once";
  const std::optional<LocalTime> next = DateTimeText::ParseGeneral(store->GetString("UnlockSilverAfter", ""));
  ASSERT_TRUE(next);
  EXPECT_GT(*next, FutureStart() + std::chrono::minutes(Shipped().rewards.chests.silverReward.timeInMin - 1));
}

}  // namespace
TEST(HeadlessRunTest, TheBotBuysTheCheapestBoostItemOnlyWithDiamondsBeyondItsReserve) {
  int32_t cheapest = Shipped().shop.boostProduct.at(0).price;
  for (const BoostProduct& offer : Shipped().shop.boostProduct) cheapest = std::min(cheapest, offer.price);
  constexpr int32_t reserve = 50;
  struct Case {
    const char* what;
    int32_t diamonds;
    bool buys;
  };
  const Case cases[] = {{"one diamond short", cheapest + reserve - 1, false}, {"exactly enough", cheapest + reserve, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Database state = StateWithFloors(1, DateTimeText::FormatGeneral(FutureStart()));
    state.diamond = c.diamonds;
    const Outcome run = Headless(state, {1.0, true, 7, {}});
    ASSERT_EQ(run.exitCode, 0) << run.report;
    ASSERT_TRUE(run.saved);
    EXPECT_EQ(Has(run.report, " shop boost item "), c.buys) << run.report;
    EXPECT_EQ(run.saved->diamond, c.buys ? c.diamonds - cheapest : c.diamonds);
    // A bought item is used at once: a running item boost, none left in the inventory.
    EXPECT_TRUE(run.saved->item.empty());
    EXPECT_EQ(run.saved->Current().boost.boosts.size(), c.buys ? 1u : 0u);
  }
}
