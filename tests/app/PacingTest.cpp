// The shipped tuning's pacing as the headless bot plays it from a new game with a fixed seed: the first
// floor, manager and barrier come in time, and three hours of play never go a quarter of an hour
// without a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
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
