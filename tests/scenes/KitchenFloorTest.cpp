// A kitchen floor played through taps: one worker's cycle to the frame, boosts read at each step,
// repeated taps, the manager, new workers from an upgrade, the drop only at the shaft, the hint.
#include <gtest/gtest.h>

#include "engine/SkeletonAnimation.h"
#include "game/data/GameUtilities.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/BoostController.h"
#include "game/production/ManagerController.h"
#include "game/production/TransporterController.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Plays a kitchen floor frame by frame and compares what it does with frame counts worked out from
// the floor's own properties. Tests prepare the save with AddFloor and `saved`, call Start, tap
// the floor, then step to the frame before an expected change and one frame further. The helpers
// below read the started floor, so they need Start to have run first. Where a loop calls Start
// again, the stock is expected to begin at zero each time.
class KitchenFloorTest : public StationTest {
 protected:
  TransporterController& Worker(size_t index = 0) { return *Floor().transporterController.at(index); }
  // One way only, which is why Cycle adds it twice. The boost multiplies the speed, so it shortens
  // the walk instead of adding to it.
  int Walk(float boost = 1.0f) { return WalkFrames(Floor().distance, Floor().kitchenProperties.walkingSpeed * boost); }
  int Cook(float boost = 1.0f) {
    const KitchenProperties& properties = Floor().kitchenProperties;
    // Capacity divided by boosted speed gives seconds: a capacity of 10 at speed 5 cooks for 2 s,
    // and for 1 s at boost 2. FramesOf turns that into frames.
    return FramesOf(static_cast<float>(properties.transporterCapacity / (properties.workingSpeed * boost)));
  }
  // Worker 0 rests at the gathering point: its cycle is stove, cooking, shaft.
  int Cycle() { return Walk() + Cook() + Walk(); }
  double Load() { return Floor().kitchenProperties.transporterCapacity; }
};

TEST_F(KitchenFloorTest, TapSendsTheWorkerWhoDropsOneLoadAtTheShaftAfterOneCycle) {
  AddFloor();
  Start();
  ASSERT_EQ(Floor().transporterController.size(), 1u);
  // With a load of zero, the stock before and after the drop would look the same and the checks
  // below would prove nothing.
  ASSERT_GT(Load(), 0);
  EXPECT_TRUE(Worker().isIdle);

  ASSERT_TRUE(test.Tap(floorTap));
  EXPECT_FALSE(Worker().isIdle);
  // Stops one frame short of the stove. If the walk takes 60 frames, frame 59 must still show
  // running and frame 60 cooking, so an error of one frame either way fails.
  test.Step(Walk() - 1);
  EXPECT_EQ(Worker().animator->GetCurrent(0)->animation, "Run_01");
  test.Step();
  EXPECT_EQ(Worker().animator->GetCurrent(0)->animation, "Idle_02") << "cooking starts in the frame of arrival";
  EXPECT_EQ(Worker().animatorTransform->localScale.x, 1.0f);
  test.Step(Cook());
  EXPECT_EQ(Worker().animator->GetCurrent(0)->animation, "Run_02") << "carrying, turned around";
  EXPECT_EQ(Worker().animatorTransform->localScale.x, -1.0f);
  test.Step(Walk() - 1);
  EXPECT_EQ(FloorStock(), 0);
  EXPECT_EQ(test.Label(Paths::floor / "CashText"), "0");

  test.Step();
  EXPECT_EQ(FloorStock(), Load());
  EXPECT_EQ(test.Label(Paths::floor / "CashText"), GameUtilities::Currencies::Convert(Load()));
  EXPECT_TRUE(Worker().isIdle);
  EXPECT_EQ(Worker().animator->GetCurrent(0)->animation, "Idle_01");
  // The way back left the figure mirrored at -1, so speed and facing must both be back to their
  // resting values for the next cycle to start right.
  EXPECT_EQ(Worker().animator->timeScale, 1.0f);
  EXPECT_EQ(Worker().animatorTransform->localScale.x, 1.0f);
}

TEST_F(KitchenFloorTest, BoostsCountFromTheStepThatReadsThem) {
  struct Case {
    const char* name;
    float walking;
    float cooking;
    bool duringFirstWalk;  // set after the tap: the first walk keeps the neutral speed
  };
  const Case cases[] = {
      {"neutral", 1.0f, 1.0f, false},
      {"cooking boost 2 halves the wait", 1.0f, 2.0f, false},
      {"walking boost 2", 2.0f, 1.0f, false},
      {"set during the first walk", 2.0f, 2.0f, true},
  };
  AddFloor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Fetched after Start in each pass, because the boosts belong to the floor that Start has set
    // up.
    BoostController& boost = *Floor().boostController;
    const auto apply = [&] {
      boost.walkingSpeedBoost = c.walking;
      boost.cookingSpeedBoost = c.cooking;
    };
    if (!c.duringFirstWalk) apply();
    ASSERT_TRUE(test.Tap(floorTap));
    // A walk keeps the speed it began with. If it takes 60 frames at neutral speed, a boost of 2
    // set on the way still gives 60 to the stove, but 30 back to the shaft.
    const int toStove = c.duringFirstWalk ? Walk() : Walk(c.walking);
    if (c.duringFirstWalk) {
      test.Step(5);
      apply();
      // The 5 frames already stepped are taken off so that both branches end in the frame of
      // arrival. The neutral walk must therefore last at least 5 frames.
      test.Step(toStove - 5);
    } else {
      test.Step(toStove);
    }
    EXPECT_EQ(Worker().animator->GetCurrent(0)->animation, "Idle_02");
    EXPECT_EQ(Worker().animator->timeScale, c.cooking) << "the figure cooks at the boosted speed";
    // Cooking and the way back both begin after the boosts were set, in all four cases, so both
    // use the boosted values. The last frame is held back to see the stock still empty.
    test.Step(Cook(c.cooking) + Walk(c.walking) - 1);
    EXPECT_EQ(FloorStock(), 0);
    test.Step();
    EXPECT_EQ(FloorStock(), Load());
  }
}

TEST_F(KitchenFloorTest, TappingAgainWhileTheWorkerIsBusyStartsNothing) {
  AddFloor();
  Start();
  ASSERT_TRUE(test.Tap(floorTap));
  test.Step(10);
  ASSERT_TRUE(test.Tap(floorTap));
  // Counted from the first tap. Had the second tap restarted the cycle, the drop would come 10
  // frames later and the next check would fail.
  test.Step(Cycle() - 10);
  EXPECT_EQ(FloorStock(), Load());
  // Long enough for either kind of extra cycle to show: one begun at the second tap would end 10
  // frames from here, one queued behind the first a full cycle from here.
  test.Step(Cycle() + 10);
  EXPECT_EQ(FloorStock(), Load()) << "one tap, one cycle";
  EXPECT_TRUE(Worker().isIdle);
}

TEST_F(KitchenFloorTest, UnderAManagerTheWorkerRepeatsUntilTheManagerLeaves) {
  AddFloor();
  Start();
  ManagerController& slot = *Floor().managerController;
  slot.ManagerAssign();  // runs the floor's start action
  EXPECT_FALSE(Worker().isIdle);
  test.Step(Cycle());
  EXPECT_EQ(FloorStock(), Load());
  // The second drop is due exactly two cycles after the assignment. A single idle frame between
  // the cycles would push it past the next step.
  test.Step(Cycle() - 1);
  EXPECT_EQ(FloorStock(), Load()) << "the next cycle began in the frame of the drop";
  test.Step();
  EXPECT_EQ(FloorStock(), 2 * Load());

  test.Step(10);
  // Cleared 10 frames into the third cycle, so the load under way must still arrive, and only the
  // restart after it is withheld.
  slot.hasManager = false;  // the running cycle is finished, then the worker waits
  test.Step(Cycle() - 10);
  EXPECT_EQ(FloorStock(), 3 * Load());
  EXPECT_TRUE(Worker().isIdle);
  test.Step(2 * Cycle());
  EXPECT_EQ(FloorStock(), 3 * Load());
}

TEST_F(KitchenFloorTest, AnUpgradePastABonusLevelAddsAWorkerToTheRightWhoStartsUnderAManager) {
  // Taken from the shipped configuration, whose list of bonus levels must not be empty for
  // front().
  const int32_t bonusLevel = Shipped().kitchen.bonusTransporterLevel.front();
  AddFloor();
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "managed" : "not managed");
    Start();
    if (managed) Floor().managerController->ManagerAssign();
    // Upgrade applies the level already stored and does not raise it, as the label check below
    // shows. With a bonus level of 10, the call at 9 must leave one worker and the call at 10 must
    // add the second.
    Live().Current().kitchen[0]->level = bonusLevel - 1;
    Floor().Upgrade();
    EXPECT_EQ(Floor().transporterController.size(), 1u);
    Live().Current().kitchen[0]->level = bonusLevel;
    Floor().Upgrade();
    ASSERT_EQ(Floor().transporterController.size(), 2u);
    EXPECT_EQ(test.Label(Paths::floor / "LevelText"), "Level " + std::to_string(bonusLevel));
    const Vector3 first = Worker(0).restingPosition;
    const Vector3 second = Worker(1).restingPosition;
    // The resting positions are floats, so their difference is compared with a small tolerance;
    // the height must match exactly.
    EXPECT_NEAR(second.x - first.x, 0.2f, 1e-5f);
    EXPECT_EQ(second.y, first.y);
    // Checked without a step in between: under a manager the new worker must already be busy when
    // Upgrade returns.
    EXPECT_EQ(Worker(1).isIdle, !managed);
  }
}

TEST_F(KitchenFloorTest, ALoadStillOnItsWayIsNotSaved) {
  AddFloor();
  // -1 pauses in the last frame before the drop, 0 in the frame of the drop itself. One frame
  // decides whether the save holds nothing or a full load.
  for (const int extra : {-1, 0}) {
    SCOPED_TRACE(extra);
    Start();
    ASSERT_TRUE(test.Tap(floorTap));
    test.Step(Cycle() + extra);
    test.Pause();  // writes the whole state, as leaving the game does
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Current().kitchen[0]->cash, extra < 0 ? 0 : Load());
    test.Resume();
  }
}

TEST_F(KitchenFloorTest, TheFirstStockShowsTheElevatorHintWhileItsStepIsOpen) {
  AddFloor();
  for (const bool stepOpen : {false, true}) {
    SCOPED_TRACE(stepOpen ? "step 3 open" : "step 3 done");
    // Step 3 counts as open simply because it is absent from the list of completed steps.
    saved.tutorialCompleted = stepOpen ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{1, 2, 3};
    Start();
    // Hidden by hand, so that if it shows later, the drop has turned it on and not the start of
    // the scene.
    Elevator().tutorial_3->SetActive(false);
    ASSERT_TRUE(test.Tap(floorTap));
    test.Step(Cycle() - 1);
    EXPECT_FALSE(Elevator().tutorial_3->activeSelf());
    test.Step();
    EXPECT_EQ(Elevator().tutorial_3->activeSelf(), stepOpen);
  }
}

// The manager button finishes the manager step only once the restaurant's step is done; the
// panel opens for the floor either way.
TEST_F(KitchenFloorTest, TheManagerButtonFinishesTheManagerStepOnceTheRestaurantsIsDone) {
  AddFloor();
  for (const bool restaurantStepDone : {false, true}) {
    SCOPED_TRACE(restaurantStepDone ? "step 4 done" : "step 4 open");
    // The manager step is number 5 and depends on step 4, so the two lists differ only in that
    // entry.
    saved.tutorialCompleted = restaurantStepDone ? std::vector<int32_t>{1, 2, 3, 4} : std::vector<int32_t>{1, 2, 3};
    Start();
    EXPECT_EQ(Floor().tutorial_5->activeSelf(), restaurantStepDone);
    ASSERT_TRUE(test.Tap(Paths::floor / stationManager));
    EXPECT_FALSE(Floor().tutorial_5->activeSelf());
    EXPECT_EQ(ManagerPopup::Instance().station, &Floor());
    EXPECT_TRUE(ManagerPopup::Instance().targetPopup->activeSelf());
    test.Pause();  // writes the state
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    // With step 4 still open, the tap hides the hint and opens the panel but must not record step
    // 5, or the tutorial would skip ahead.
    const std::vector<int32_t> expected =
        restaurantStepDone ? std::vector<int32_t>{1, 2, 3, 4, 5} : std::vector<int32_t>{1, 2, 3};
    EXPECT_EQ(stored->tutorialCompleted, expected);
    test.Resume();
  }
}

TEST_F(KitchenFloorTest, AnAssignmentStartsNothingWhereTheFloorInstalledNoStartAction) {
  AddFloor();
  Start();
  ManagerController& slot = *Floor().managerController;
  // Cleared after Start, which installs it. ManagerAssign must then still fill the slot and merely
  // have nothing to run.
  slot.managerAssign = nullptr;
  slot.ManagerAssign();
  EXPECT_TRUE(slot.hasManager);
  EXPECT_TRUE(Worker().isIdle);
  // Two cycles leave time for a worker started by mistake to deliver and show up in the stock.
  test.Step(2 * Cycle());
  EXPECT_EQ(FloorStock(), 0);
}

TEST_F(KitchenFloorTest, RefreshPutsASkillsCookingBoostBackToNeutral) {
  AddFloor();
  Start();
  BoostController& boost = *Floor().boostController;
  // Only this boost is changed, yet all six values are checked. Neutral is 1 for a factor but 0
  // for the cost reduction.
  boost.cookingSpeedBoost = 2.0f;
  boost.Refresh();
  EXPECT_EQ(boost.upgradeCostReduced, 0);
  EXPECT_EQ(boost.walkingSpeedBoost, 1.0f);
  EXPECT_EQ(boost.cookingSpeedBoost, 1.0f);
  EXPECT_EQ(boost.loadingSpeedBoost, 1.0f);
  EXPECT_EQ(boost.loadExpansionBoost, 1.0f);
  EXPECT_EQ(boost.movementSpeedBoost, 1.0f);
}

}  // namespace

namespace {

// Eight floors reach below the canvas: the bottom one is tapped once the view has scrolled to it.
// Each new floor goes first among the floors, so floor 8 is KitchenFloor[0] and floor 1 KitchenFloor[7].
TEST_F(KitchenFloorTest, AFloorBelowTheCanvasIsTappedAfterScrollingToIt) {
  for (int i = 0; i < 8; ++i) AddFloor();
  Start();
  // The path index runs against the index of Floor(): KitchenFloor[0] is Floor(7) and
  // KitchenFloor[7] is Floor(0), the two always adding up to 7.
  const std::string bottomTap = Paths::kitchenContent / "KitchenFloor[0]/Tap";
  const std::string topTap = Paths::kitchenContent / "KitchenFloor[7]/Tap";
  TransporterController& bottomWorker = *Floor(7).transporterController.at(0);
  EXPECT_FALSE(test.Tap(bottomTap)) << "off the canvas before scrolling";
  EXPECT_TRUE(bottomWorker.isIdle);
  ASSERT_TRUE(test.ScrollTo(bottomTap));
  ASSERT_TRUE(test.Tap(bottomTap));
  EXPECT_FALSE(bottomWorker.isIdle);
  EXPECT_TRUE(Floor(0).transporterController.at(0)->isIdle) << "the tap reached only the bottom floor";
  EXPECT_FALSE(test.Tap(topTap)) << "scrolled off the top";
  // Far more than the way back, so this relies on the view stopping at its top end.
  test.Scroll(-10000.0f);
  EXPECT_TRUE(test.Tap(topTap));
  EXPECT_FALSE(Floor(0).transporterController.at(0)->isIdle);
}

}  // namespace
