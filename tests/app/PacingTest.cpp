// The shipped tuning's pacing as the headless bot plays it from a new game with a fixed seed: the first
// floor, manager and barrier come in time, and three hours of play never go a quarter of an hour
// without a purchase. Then the week of the modelled player (three 15-minute sessions a day, the game
// closed in between): floor 10 on the first day, floor 20 within the week, something bought in every
// session, and the first barrier open no sooner than a third of its timer, the bot's videos and
// no diamonds shortening it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/Sessions.h"
#include "engine/KeyValueStore.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"

namespace {

using SavedGame::Shipped;

constexpr double playedMinutes = 180.0;
constexpr double longestWait = 15.0 * 60.0;  // seconds between two purchases, at most

// One "bot: <mm:ss> <what> <price>" line of the report.
struct Purchase {
  double at = 0.0;  // seconds
  std::string what;
};

std::vector<Purchase> Purchases(const std::string& report) {
  std::vector<Purchase> purchases;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    int minutes = 0;
    int seconds = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "bot: %d:%d %n", &minutes, &seconds, &used) != 2 || used == 0) continue;
    std::string what = line.substr(static_cast<size_t>(used));
    what = what.substr(0, what.rfind(' '));  // without the price
    purchases.push_back({minutes * 60.0 + seconds, what});
  }
  return purchases;
}

// When the first purchase whose text starts with `prefix` came; none when it never did.
std::optional<double> First(const std::vector<Purchase>& purchases, const std::string& prefix) {
  const auto found = std::find_if(purchases.begin(), purchases.end(),
                                  [&](const Purchase& purchase) { return purchase.what.rfind(prefix, 0) == 0; });
  if (found == purchases.end()) return std::nullopt;
  return found->at;
}

class PacingTest : public testing::Test {
 protected:
  // One run for the whole suite: three simulated hours from an empty store, as the game ships.
  static void SetUpTestSuite() {
    const auto store = KeyValueStore::OpenInMemory();
    std::ostringstream out;
    exitCode = RunHeadless({playedMinutes, true, 1, {}}, Shipped(), *store, ShellSettings{}, "memory.db", out);
    report = new std::string(out.str());
  }
  static void TearDownTestSuite() {
    delete report;
    report = nullptr;
  }
  static int exitCode;
  static std::string* report;
};
int PacingTest::exitCode = -1;
std::string* PacingTest::report = nullptr;

TEST_F(PacingTest, TheFirstFloorManagerAndBarrierComeInTime) {
  ASSERT_EQ(exitCode, 0) << *report;
  const std::vector<Purchase> purchases = Purchases(*report);
  ASSERT_FALSE(purchases.empty()) << *report;
  // The barrier stands over the floor that completes the first step of floors: reaching it is
  // buying that floor.
  const std::string barrierFloor = "floor " + std::to_string(Shipped().kitchen.barrierStep);
  struct Milestone {
    const char* name;
    std::string prefix;
    double by;  // seconds
  };
  const Milestone milestones[] = {
      {"the first floor", "floor 1", 60.0},
      {"the first manager", "manager for", 10.0 * 60.0},
      {"the first barrier reached", barrierFloor, 60.0 * 60.0},
  };
  for (const Milestone& milestone : milestones) {
    SCOPED_TRACE(milestone.name);
    const std::optional<double> at = First(purchases, milestone.prefix);
    ASSERT_TRUE(at.has_value()) << *report;
    EXPECT_LT(*at, milestone.by) << *report;
  }
}

TEST_F(PacingTest, ThreeHoursNeverGoAQuarterOfAnHourWithoutAPurchase) {
  ASSERT_EQ(exitCode, 0) << *report;
  std::vector<double> times{0.0};
  for (const Purchase& purchase : Purchases(*report)) times.push_back(purchase.at);
  times.push_back(playedMinutes * 60.0);
  for (size_t i = 1; i < times.size(); ++i)
    EXPECT_LE(times[i] - times[i - 1], longestWait)
        << "nothing bought from " << times[i - 1] << " s to " << times[i] << " s\n" << *report;
}

}  // namespace

namespace {

constexpr double day = 24.0 * 3600.0;
constexpr int weekDays = 7;
constexpr double sessionMinutes = 15.0;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLORDER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TALLORDER_SANITIZED)
// Under the sanitizers the frames run about fifteen times slower, and the week would take minutes:
// there its first two days are played, which take every path of the model (the offline earnings
// collected on return, barrier timers run out while closed). The tuning's week is the same in every
// build, and the optimised one plays it whole.
constexpr int playedDays = 2;
#else
constexpr int playedDays = weekDays;
#endif

class PacingWeekTest : public testing::Test {
 protected:
  // One week of sessions (or its first days, see playedDays) for the whole suite, from an empty
  // store, as the game ships.
  static void SetUpTestSuite() {
    const auto store = KeyValueStore::OpenInMemory();
    std::ostringstream out;
    HeadlessOptions options{sessionMinutes, true, 1, {}};
    week = new Sessions::Outcome(Sessions::Run(options, playedDays * Sessions::perDay, Shipped(), *store, ShellSettings{},
                                               "memory.db", out));
    report = new std::string(out.str());
  }
  static void TearDownTestSuite() {
    delete week;
    delete report;
    week = nullptr;
    report = nullptr;
  }
  // When the purchase named `what` came, in seconds from the first start; none when it never did.
  static std::optional<double> When(const std::string& what) {
    for (const Sessions::Played& session : week->sessions)
      for (const Bot::Purchase& purchase : session.purchases)
        if (purchase.what == what) return purchase.at;
    return std::nullopt;
  }
  static Sessions::Outcome* week;
  static std::string* report;
};
Sessions::Outcome* PacingWeekTest::week = nullptr;
std::string* PacingWeekTest::report = nullptr;

TEST_F(PacingWeekTest, FloorTenComesOnTheFirstDayAndFloorTwentyWithinTheWeek) {
  ASSERT_EQ(week->exitCode, 0) << *report;
  ASSERT_EQ(week->sessions.size(), static_cast<size_t>(playedDays * Sessions::perDay)) << *report;
  const struct {
    const char* floor;
    double by;  // seconds from the first start
  } milestones[] = {{"floor 10", day}, {"floor 20", weekDays * day}};
  for (const auto& milestone : milestones) {
    if (milestone.by > playedDays * day) continue;  // past a sanitized build's horizon
    SCOPED_TRACE(milestone.floor);
    const std::optional<double> at = When(milestone.floor);
    ASSERT_TRUE(at.has_value()) << *report;
    EXPECT_LT(*at, milestone.by) << *report;
  }
}

TEST_F(PacingWeekTest, EverySessionBuysSomething) {
  ASSERT_EQ(week->exitCode, 0) << *report;
  for (const Sessions::Played& session : week->sessions)
    EXPECT_TRUE(std::any_of(session.purchases.begin(), session.purchases.end(), Sessions::SpendsCash))
        << "nothing bought in session " << session.number << "\n" << *report;
}

// The bot watches the videos offered (a bounded number) and never pays diamonds at a barrier: what
// is left of the timer it waits out, playing or away.
TEST_F(PacingWeekTest, TheFirstBarrierTakesAThirdOfItsTimerAtLeast) {
  ASSERT_EQ(week->exitCode, 0) << *report;
  const std::optional<double> started = When("barrier 1 started");
  const std::optional<double> opened = When("barrier 1 opened");
  ASSERT_TRUE(started && opened) << *report;
  EXPECT_TRUE(When("barrier 1 video").has_value()) << "videos were offered and watched\n" << *report;
  EXPECT_GE(*opened - *started, Shipped().barrier.front().unlockDuration / 3.0) << *report;
}

}  // namespace
