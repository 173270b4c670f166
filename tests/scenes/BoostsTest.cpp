// Income boosts and the inventory as the player meets them: the multiplier from its three factors,
// the status and panel texts, using items through the inventory, the countdown, videos up to the cap,
// time away at start and at a resume, a clock moved by the player, and damaged saves.
#include <gtest/gtest.h>

#include <functional>

#include "game/boosts/Inventory.h"
#include "game/data/GameUtilities.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "tests/scenes/IdleSceneTest.h"

namespace {

using BoostsTest = IdleSceneTest;

// Each case sets the three factors on their own: the online one in the configuration, the items
// and the ad in the save. The multiplier, both multiplier labels, both countdown labels and the ad
// effect must then agree.
TEST_F(BoostsTest, MultiplierIsTheOnlineFactorTimesTheItemsSumTimesTheAdFactor) {
  struct Case {
    int32_t online;
    std::vector<int32_t> items;  // values of the running item boosts
    int32_t adRemaining;
    int32_t expected;
  };
  // The items' values are added up, and an empty list counts as 1, not 0. A running ad counts as
  // 2. So the second case gives 1 × (2 + 3) × 2 = 10, the fourth 2 × 1 × 2 = 4 and the fifth 3 × 5
  // × 1 = 15.
  const Case cases[] = {
      {1, {}, 0, 1}, {1, {2, 3}, 600, 10}, {1, {3}, 600, 6}, {2, {}, 600, 4}, {3, {5}, 0, 15}, {1, {2}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "online " << c.online << ", ad " << c.adRemaining << ", items " << c.items.size());
    configuration.boost.onlineBoostEffective = c.online;
    // The save is renewed before this case's boosts go in, because a boost left from the case
    // before would change the sum.
    Fresh();
    saved.Current().boost.boostRemaining = c.adRemaining;
    for (const int32_t value : c.items) RunningBoost(value, 900);
    Start();
    EXPECT_EQ(Boosts().totalEffective, c.expected);
    EXPECT_EQ(Shown(statusMultiplier), c.expected > 1);
    EXPECT_EQ(test.Label(statusMultiplier), "x" + std::to_string(c.expected));
    EXPECT_EQ(test.Label(Paths::items / "Effective"), "x" + std::to_string(c.expected));
    // The ad boost's 600 s end before the items' 900 s.
    const char* countdown = c.adRemaining > 0 ? "9m59s" : !c.items.empty() ? "14m59s" : nullptr;
    // The first frame already takes one second, so 600 s reads 9m59s and 900 s reads 14m59s. With
    // nothing running, the two places differ: the status shows BOOST and the panel Unlimited.
    EXPECT_EQ(test.Label(statusRemaining), countdown ? countdown : "BOOST");
    EXPECT_EQ(test.Label(Paths::items / "Remaining"), countdown ? countdown : "Unlimited");
    // The effect follows the ad boost alone. In the case with online 3 and an item of 5 it stays
    // off, although the multiplier is 15.
    EXPECT_EQ(On(Paths::boost / "Effect"), c.adRemaining > 0);
  }
}

// Running boosts merge by value alone, while inventory rows are kept apart by duration too. The
// first two items therefore fill two rows but end up in one boost.
TEST_F(BoostsTest, ItemsOfOneValueMergeIntoOneLongerBoostAndTheLastOfARowRemovesIt) {
  HeldItem(2, 600, 1);
  HeldItem(2, 300, 1);
  HeldItem(3, 60, 2);
  Start();
  ASSERT_TRUE(test.Tap(inventoryButton));
  ASSERT_TRUE(Shown(inventoryPopup));
  const std::string row = std::string(inventoryRows) + "/InventoryItem";
  EXPECT_EQ(test.Label(row + "[0]/Value"), "10m");
  EXPECT_EQ(test.Label(row + "[1]/Value"), "5m");
  EXPECT_EQ(test.Label(row + "[2]/Value"), "1m");
  EXPECT_EQ(test.Label(row + "[2]/Count"), "Left: 2");

  // This row holds a single item, so using it removes the row and the ones below move up. That is
  // why the next tap goes to index 0 again.
  ASSERT_TRUE(test.Tap(row + "[0]/Use"));
  test.Step();
  ASSERT_TRUE(test.Tap(row + "[0]/Use"));  // the 5-minute row, now the first
  test.Step();
  ASSERT_EQ(LiveBoost().boosts.size(), 1u) << "one boost of value 2, not two";
  EXPECT_EQ(LiveBoost().boosts[0]->effective, 2);
  EXPECT_EQ(LiveBoost().boosts[0]->duration, 600) << "the first item's duration stays";
  EXPECT_EQ(LiveBoost().boosts[0]->remaining, 899) << "600 + 300, less the countdown's first second";
  EXPECT_EQ(Boosts().totalEffective, 2);
  EXPECT_EQ(Live().item.size(), 1u) << "both rows' last items are gone from the saved inventory";
  EXPECT_EQ(test.Label(row + "[0]/Value"), "1m");
  EXPECT_EQ(test.scene().Find(row + "[1]"), nullptr);

  // This row held two items, so it stays with one left. Its value, 3, matches no running boost, so
  // a second boost joins the first and the multiplier becomes 2 + 3 = 5.
  ASSERT_TRUE(test.Tap(row + "[0]/Use"));
  EXPECT_EQ(test.Label(row + "[0]/Count"), "Left: 1");
  EXPECT_EQ(Boosts().totalEffective, 5) << "values 2 and 3 add up";
  EXPECT_EQ(test.Label(Paths::items / "Effective"), "x5");
  ASSERT_TRUE(test.Tap(Paths::items / PanelParts::frameClose));
  EXPECT_FALSE(Shown(inventoryPopup));

  // The save is read back after quitting to show that the used items stay used: one item of value
  // 3 is left of two, and both running boosts are stored with it.
  test.Quit();
  const auto stored = Stored();
  ASSERT_EQ(stored->item.size(), 1u);
  EXPECT_EQ(stored->item[0]->effective, 3);
  EXPECT_EQ(stored->item[0]->itemCount, 1);
  EXPECT_EQ(stored->Current().boost.boosts.size(), 2u);
}

// Both boosts run down side by side, not one after the other: when the 50 s one ends, the 100 s
// one has 50 s left. The countdown shows the one that ends first.
TEST_F(BoostsTest, TheCountdownEndsTheShorterBoostFirstAndRestartsForTheOther) {
  RunningBoost(2, 100);
  RunningBoost(3, 50);
  Start();
  EXPECT_EQ(test.Label(statusRemaining), "49s");
  EXPECT_EQ(Boosts().totalEffective, 5);
  // The extra half second puts the checks between two ticks. The label has reached 0s here, but
  // the boost is removed on the next tick, which the following 1.0 s step covers.
  test.StepSeconds(49.5);
  EXPECT_EQ(test.Label(statusRemaining), "0s");
  EXPECT_EQ(Boosts().totalEffective, 5) << "the multiplier changes when the countdown reaches 0, not before";
  test.StepSeconds(1.0);
  ASSERT_EQ(LiveBoost().boosts.size(), 1u);
  EXPECT_EQ(LiveBoost().boosts[0]->effective, 2);
  EXPECT_EQ(Boosts().totalEffective, 2);
  EXPECT_EQ(test.Label(statusRemaining), "49s") << "the value-2 boost's remaining 50 s, counting";
  test.StepSeconds(50.0);
  EXPECT_TRUE(LiveBoost().boosts.empty());
  EXPECT_EQ(Boosts().totalEffective, 1);
  EXPECT_EQ(test.Label(statusRemaining), "BOOST");
  EXPECT_FALSE(Boosts().boosting);
}

// A video is worth 7200 s here, but with 10800 s saved and a cap of 14400 s there is room for
// about 3600 s. The popup must offer that 1h, not the full 2h.
TEST_F(BoostsTest, AVideoAddsOnlyWhatFitsUnderTheCap) {
  configuration.boost.boostIncomeDuration = 7200;
  configuration.boost.boostIncomeMaxDuration = 14400;
  saved.Current().boost.boostRemaining = 10800;
  Start();
  WaitForVideo();
  ASSERT_TRUE(test.Tap(statusButton));
  ASSERT_TRUE(Shown(boostPopup));
  EXPECT_EQ(test.Label(std::string(boostPopup) + "/Description"), "<color=#1A5276FF>x2 income</color> for additional 1h");
  ASSERT_TRUE(test.Tap(std::string(boostPopup) + "/WatchAd"));
  WatchToTheEnd();
  const int32_t left = LiveBoost().boostRemaining;
  EXPECT_LE(left, 14400) << "never above the cap";
  EXPECT_GE(left, 14398) << "filled to the cap, less the seconds counted since";
  EXPECT_EQ(test.Label(std::string(boostPopup) + "/Description"),
            "<color=#1A5276FF>x2 income</color> for additional " + GameUtilities::DateTime::Convert(14400 - left));
  // The bar shows the time left as a share of the cap, so a full bar means 14400 s, whatever a
  // single video adds.
  const Image* current = test.scene().Find(std::string(boostPopup) + "/Bar/CurrentFill")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(current->fillAmount(), static_cast<float>(left) / 14400.0f);
  ASSERT_TRUE(test.Tap(std::string(boostPopup) + "/Close"));
  EXPECT_FALSE(Shown(boostPopup));
}

// No item boost is running, so the countdown has to take its time from the ad boost.
TEST_F(BoostsTest, WithOnlyTheAdBoostTheCountdownFollowsItAndAVideosTimeShowsAtOnce) {
  saved.Current().boost.boostRemaining = 100;
  Start();
  WaitForVideo();
  ASSERT_TRUE(test.Tap(statusButton));
  ASSERT_TRUE(test.Tap(std::string(boostPopup) + "/WatchAd"));
  WatchToTheEnd();
  const int32_t left = LiveBoost().boostRemaining;
  // Anything above 3600 s shows that the new hour was added to the rest of the 100 s and did not
  // replace it.
  EXPECT_GT(left, 3600) << "the video's hour was added to what was left";
  // The total is compared right after the video, so a countdown that still held the old time would
  // show up here.
  EXPECT_EQ(Boosts().totalRemaining, left);
  EXPECT_EQ(test.Label(statusRemaining), GameUtilities::DateTime::Convert(left));
}

TEST_F(BoostsTest, NoVideoShowsTheNoticeAndChangesNothing) {
  shell.adsFailLoads = true;
  Start();
  test.StepSeconds(1.5);
  ASSERT_TRUE(test.Tap(statusButton));
  ASSERT_TRUE(test.Tap(std::string(boostPopup) + "/WatchAd"));
  EXPECT_EQ(test.Label(Paths::notice / "Text"), "No available video at the moment.");
  // The extra seconds give a late reward time to appear before the boost is checked to be still 0.
  test.StepSeconds(6.0);
  EXPECT_EQ(LiveBoost().boostRemaining, 0);
  EXPECT_EQ(Boosts().totalEffective, 1);
}

TEST_F(BoostsTest, AnAdBoostThatRanOutWhileInTheBackgroundLeavesNoCountdown) {
  saved.Current().boost.boostRemaining = 100;
  Start();
  EXPECT_EQ(test.Label(statusRemaining), "1m39s");
  test.Pause();
  // The absence is far longer than the 99 s left. The remaining time must stop at 0 and not go on
  // to -901.
  test.AdvanceClock(std::chrono::seconds(1000));
  test.Resume();
  test.Step();
  EXPECT_EQ(LiveBoost().boostRemaining, 0);
  EXPECT_EQ(Boosts().totalRemaining, 0);
  EXPECT_EQ(test.Label(statusRemaining), "BOOST");
  EXPECT_EQ(Boosts().totalEffective, 1);
  EXPECT_FALSE(On(Paths::boost / "Effect"));
}

// Time away counts against both kinds of boost at once: 3600 - 7200 ends the ad, and 10800 - 7200
// leaves the item 3600 s. The result must be the same after a new start and after a resume.
TEST_F(BoostsTest, TwoHoursAwayEndTheOneHourAdBoostAndLeaveTheThreeHourItemAnHour) {
  for (const Return way : {Return::Start, Return::Resume}) {
    SCOPED_TRACE(Name(way));
    Fresh();
    saved.Current().boost.boostRemaining = 3600;
    RunningBoost(3, 10800);
    ReturnAfter(way, 7200);
    test.Step();
    EXPECT_EQ(LiveBoost().boostRemaining, 0);
    ASSERT_EQ(LiveBoost().boosts.size(), 1u);
    EXPECT_EQ(LiveBoost().boosts[0]->remaining, 3599) << "an hour, less the countdown's first second";
    // With the ad gone its factor is back to 1, so the item's 3 stands alone; with the ad it would
    // be 6.
    EXPECT_EQ(Boosts().totalEffective, 3);
    EXPECT_TRUE(Boosts().lastAbsence.adRanOut);
  }
}

// A negative absence has to count as no time at all. Subtracting -7200 would turn the 600 s into
// 7800.
TEST_F(BoostsTest, AClockSetBackNeverLengthensABoost) {
  for (const Return way : {Return::Start, Return::Resume}) {
    SCOPED_TRACE(Name(way));
    Fresh();
    saved.Current().boost.boostRemaining = 600;
    RunningBoost(2, 600);
    ReturnAfter(way, -7200);
    test.Step();
    EXPECT_EQ(LiveBoost().boostRemaining, 599) << "only the countdown's running second";
    ASSERT_EQ(LiveBoost().boosts.size(), 1u);
    EXPECT_EQ(LiveBoost().boosts[0]->remaining, 599);
  }
}

TEST_F(BoostsTest, AClockMovedForwardInTheBackgroundTakesOffOnlyTheRealTimeAway) {
  saved.Current().boost.boostRemaining = 3000;
  Start();
  const int32_t before = LiveBoost().boostRemaining;
  test.Pause();
  // The wall clock jumps a day while 100 s really pass. Measured by the wall clock, the 3000 s
  // boost would be gone.
  test.SetWallClock(std::chrono::hours(24));
  test.AdvanceClock(std::chrono::seconds(100));
  test.Resume();
  // No frame is stepped after the resume, so no countdown second blurs the difference of exactly
  // 100.
  EXPECT_EQ(LiveBoost().boostRemaining, before - 100);
  EXPECT_EQ(Boosts().lastAbsence.seconds, 100);
}

// A value that is still usable after clamping is kept and counts: 1000000 becomes 5 and multiplies
// by 5. One that ends up with no value, duration or time left is dropped, and the multiplier stays
// 1.
TEST_F(BoostsTest, ADamagedSaveIsClampedOrDroppedAndLogged) {
  struct Case {
    const char* what;
    std::function<void(Database&)> damage;
    int32_t adLeft;          // the ad boost after the first frame
    size_t boosts;           // item boosts left
    int32_t effective;       // the multiplier
    size_t items;            // inventory items left
    const char* logged;
  };
  // Negative numbers and values past the shop's strongest boost are first brought into range by the
  // load's range repair (its line is the one checked); the boost queue then drops what is left empty.
  const Case cases[] = {
      {"negative ad boost", [](Database& d) { d.Current().boost.boostRemaining = -50; }, 0, 0, 1, 0,
       "restaurant[0].boost.boostRemaining was -50, now 0"},
      {"ad boost past the cap", [](Database& d) { d.Current().boost.boostRemaining = 1000000000; }, 14399, 0, 2, 0,
       "the saved ad boost had 1000000000 s left"},
      {"negative value", [](Database& d) { d.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{60, -3, 60})); },
       0, 0, 1, 0, "restaurant[0].boost.boosts[0].effective was -3, now 0"},
      {"zero duration", [](Database& d) { d.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{0, 2, 60})); },
       0, 0, 1, 0, "value 2 and duration 0 s is dropped"},
      {"negative time left", [](Database& d) { d.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{60, 2, -10})); },
       0, 0, 1, 0, "restaurant[0].boost.boosts[0].remaining was -10, now 0"},
      {"absurd value", [](Database& d) { d.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{60, 1000000, 60})); },
       0, 1, 5, 0, "restaurant[0].boost.boosts[0].effective was 1000000, now 5"},  // the shop's strongest
      {"item of no duration", [](Database& d) { d.item.push_back(std::make_unique<Item>(Item{0, 2, 1})); }, 0, 0, 1, 0,
       "a saved inventory item (value 2, duration 0 s, count 1) is dropped"},
      {"item of negative value", [](Database& d) { d.item.push_back(std::make_unique<Item>(Item{60, -1, 1})); }, 0, 0, 1,
       0, "item[0].effective was -1, now 0"},
  };
  // The case past the cap relies on this number: 1000000000 s are cut to 14400, and the first
  // frame leaves 14399.
  configuration.boost.boostIncomeMaxDuration = 14400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.damage(saved);
    Start();
    EXPECT_EQ(LiveBoost().boostRemaining, c.adLeft);
    EXPECT_EQ(LiveBoost().boosts.size(), c.boosts);
    EXPECT_EQ(Boosts().totalEffective, c.effective);
    EXPECT_EQ(Live().item.size(), c.items);
    EXPECT_TRUE(test.log.Has(c.logged)) << c.logged;
  }
}

TEST_F(BoostsTest, TheShopsItemsMergeByValueAndDurationAndBadOnesAreRefused) {
  HeldItem(2, 600, 1);
  Start();
  Inventory& inventory = Inventory::Instance();
  // The braces give duration, value, count, while HeldItem takes the value first. This is the same
  // kind as the held item, so its row grows to 1 + 2 = 3.
  inventory.Add({600, 2, 2});
  const std::string row = std::string(inventoryRows) + "/InventoryItem";
  EXPECT_EQ(test.Label(row + "[0]/Count"), "Left: 3");
  // The value is the same but the duration differs, so the item gets a row of its own.
  inventory.Add({300, 2, 1});
  EXPECT_EQ(Live().item.size(), 2u);
  EXPECT_EQ(test.Label(row + "[1]/Value"), "5m");
  struct Bad {
    Item item;
    const char* logged;
  };
  // Each entry breaks a single field and keeps the others valid, so each check is tested by
  // itself.
  const Bad bad[] = {{{0, 2, 1}, "(value 2, duration 0 s, count 1) is refused"},
                     {{60, 0, 1}, "(value 0, duration 60 s, count 1) is refused"},
                     {{60, 2, 0}, "(value 2, duration 60 s, count 0) is refused"},
                     {{-60, 2, 1}, "(value 2, duration -60 s, count 1) is refused"}};
  for (const Bad& b : bad) {
    inventory.Add(b.item);
    EXPECT_TRUE(test.log.Has(b.logged)) << b.logged;
  }
  // The refused items must leave no trace, neither in the saved inventory nor as a third row.
  EXPECT_EQ(Live().item.size(), 2u);
  EXPECT_EQ(test.scene().Find(row + "[2]"), nullptr);
}

}  // namespace
