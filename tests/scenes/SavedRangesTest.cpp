// A saved state with values no play produces, played in the real game scene: each is repaired at
// the start with a log line, and the game runs, shows and saves the repaired state.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/scenes/GameSceneTest.h"

namespace {

// Fills the state in `saved` with chosen values, starts the game scene from it and compares the
// repairs found in the log, then the live or stored state, with what is expected. The edits come
// before Start(), so that they are part of what the scene loads. Where repairs are expected, the
// whole ordered list is compared: an additional, missing or reordered repair fails a test just as
// a wrong number does.
class SavedRangesTest : public GameSceneTest {
 protected:
  std::vector<std::string> Repairs() {
    std::vector<std::string> lines;
    // The 10 skipped after `at` is the length of "repaired: " with its trailing space, so a line
    // ending in "repaired: cash was -50, now 0" gives "cash was -50, now 0". Other log lines are
    // passed over.
    for (const auto& line : test.log.lines)
      if (const auto at = line.text.find("repaired: "); at != std::string::npos) lines.push_back(line.text.substr(at + 10));
    return lines;
  }
};

TEST_F(SavedRangesTest, ValuesOutOfRangeAreRepairedAtTheStartAndTheGamePlaysOn) {
  const int32_t maxFloor = Shipped().kitchen.maxFloor;
  // The count has to exceed maxFloor, or the cut down to maxFloor floors expected below would not
  // be reported.
  for (int i = 0; i < 200; ++i) AddFloor(2);
  saved.Current().kitchen[0]->floor = INT32_MAX;  // would overflow floor + 1
  saved.Current().kitchen[1]->level = -4;
  saved.Current().kitchen[2]->cash = -1e9;
  saved.cash = -50;
  saved.diamond = -3;
  saved.Current().kitchen[3]->level = Shipped().kitchen.maxLevel + 7;
  saved.Current().elevator.level = 0;
  saved.Current().restaurant.level = INT32_MAX;
  saved.Current().barrier.nextBarrierFloor = 1000;
  saved.Current().boost.boostRemaining = -60;
  // Floors count from 0, so 250 is brought down to maxFloor - 1, the last index, and the manager
  // also loses his assignment.
  AssignManager(Location::Kitchen, 250);
  saved.Current().profile.back()->remainingTime = -5;
  Start();

  // The order is that of the repairs, not of the edits above: the boost was changed late but is
  // reported third.
  const std::vector<std::string> expected = {
      "cash was -50, now 0",
      "diamond was -3, now 0",
      "restaurant[0].boost.boostRemaining was -60, now 0",
      "restaurant[0].kitchen was 200 floors, now " + std::to_string(maxFloor) + " floors",
      "restaurant[0].kitchen[0].floor was 2147483647, now 0",
      "restaurant[0].kitchen[1].level was -4, now 1",
      "restaurant[0].kitchen[2].cash was -1000000000, now 0",
      "restaurant[0].kitchen[3].level was " + std::to_string(Shipped().kitchen.maxLevel + 7) + ", now " +
          std::to_string(Shipped().kitchen.maxLevel),
      "restaurant[0].elevator.level was 0, now 1",
      "restaurant[0].restaurant.level was 2147483647, now " + std::to_string(Shipped().restaurant.maxLevel),
      "restaurant[0].barrier.nextBarrierFloor was 1000, now " + std::to_string(maxFloor),
      "restaurant[0].profile[0].remainingTime was -5, now 0",
      "restaurant[0].profile[0].assign was true, now false",
      "restaurant[0].profile[0].kitchenFloor was 250, now " + std::to_string(maxFloor - 1),
  };
  EXPECT_EQ(Repairs(), expected);
  EXPECT_EQ(Hub().kitchenController.size(), static_cast<size_t>(maxFloor));
  EXPECT_EQ(Floor(0).floor(), 0);
  EXPECT_EQ(test.Label(walletLabel), "0");
  // One second past the interval, so that an automatic save has written the repaired state before
  // it is read back.
  test.StepSeconds(DataManager::autoSaveInterval + 1);
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Current().kitchen.size(), static_cast<size_t>(maxFloor));
  EXPECT_EQ(stored->Current().kitchen[1]->level, 1);
  // Only a lower bound, because the game has been running since cash was set to 0.
  EXPECT_GE(stored->cash, 0);
  EXPECT_FALSE(stored->Current().profile[0]->assign);
}

// Boosts come only from the shop: a held item or a running boost stronger than its strongest offer
// was written from outside, and plays at that strongest offer.
TEST_F(SavedRangesTest, ABoostStrongerThanTheShopSellsIsBroughtDownToItsStrongest) {
  int32_t strongest = 0;
  for (const BoostProduct& offer : Shipped().shop.boostProduct) strongest = std::max(strongest, offer.value);
  // An empty offer table would leave `strongest` at 0 and stop the test here.
  ASSERT_GT(strongest, 1);
  auto item = std::make_unique<Item>();
  item->effective = 1000000;
  item->duration = 600;
  item->itemCount = 1;
  saved.item.push_back(std::move(item));
  auto boost = std::make_unique<Boost>();
  boost->effective = 1000000;
  boost->duration = 600;
  boost->remaining = 300;
  saved.Current().boost.boosts.push_back(std::move(boost));
  // This boost sits exactly at the limit and must stay out of the repair list, which shows that
  // the limit itself is allowed.
  auto fair = std::make_unique<Boost>();
  fair->effective = strongest;
  fair->duration = 600;
  fair->remaining = 300;
  saved.Current().boost.boosts.push_back(std::move(fair));
  Start();
  const std::string now = ", now " + std::to_string(strongest);
  EXPECT_EQ(Repairs(), (std::vector<std::string>{"item[0].effective was 1000000" + now,
                                                 "restaurant[0].boost.boosts[0].effective was 1000000" + now}));
  EXPECT_EQ(Live().item[0]->effective, strongest);
  // The boost that was too strong is lowered, not dropped or merged with the fair one.
  ASSERT_EQ(Live().Current().boost.boosts.size(), 2u);
  EXPECT_EQ(Live().Current().boost.boosts[0]->effective, strongest);
  EXPECT_EQ(Live().Current().boost.boosts[1]->effective, strongest);
}

TEST_F(SavedRangesTest, AStateInRangeIsLeftAsSaved) {
  AddFloor(3, 12.5);
  AddFloor(1);
  AssignManager(Location::Kitchen, 1);
  saved.cash = 1234;
  Start();
  EXPECT_TRUE(Repairs().empty());
  EXPECT_EQ(Live().cash, 1234);
  EXPECT_EQ(Floor(0).level(), 3);
}

}  // namespace
