// Manager slots played through their buttons and the fake clock: activation, the active period and
// the rest counted in running game time, the catch-up from the saved stamp when the game reopens,
// and the price reduction that open panels follow.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/ManagerController.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Held as scene paths, not object pointers: Reopen unloads the scene and loads another, so each
// check has to look its object up again.
const std::string slot = Paths::restaurant / stationManager;
const std::string activate = Paths::restaurant / "ManagerSlot/Activate";
const std::string countdown = Paths::restaurant / "ManagerSlot/TimeText";

class ManagerSlotTest : public GameSceneTest {
 protected:
  // A junior with `skill` working at the restaurant.
  void HireRestaurantManager(ManagerSkill skill) {
    AssignManager(Location::Restaurant);
    // This edits the profile AssignManager has just appended, so it must follow that call directly
    // and come before Start(), which plays from the save.
    saved.Current().profile.back()->skill = skill;
    saved.Current().profile.back()->experience = Experience::Junior;
  }
  // Duration() and Rest() hold for a junior with WalkingSpeed alone; a test that hires for another
  // skill has to ask the tuning for its own times.
  int32_t Duration() { return GameProcess::Instance().GetManagerSkillDuration(Experience::Junior, ManagerSkill::WalkingSpeed); }
  int32_t Rest() { return GameProcess::Instance().GetManagerSkillCooldown(Experience::Junior, ManagerSkill::WalkingSpeed); }
  // The first manager in the running game's save, fetched anew on each call because a reopened
  // game has its own profiles.
  ManagerProfile& Profile() { return *Live().Current().profile.front(); }
  ManagerController& Slot() { return *Restaurant().managerController; }
  bool ButtonShown() { return test.scene().Find(activate)->activeInHierarchy(); }
  float WalkingBoost() { return Restaurant().boostController->walkingSpeedBoost; }

  // Closes the game (it saves), leaves it closed for `away`, and starts it again.
  void Reopen(std::chrono::seconds away) {
    test.Pause();
    // The scene is gone before the resume and the clock change, so no running slot can count the
    // absence; the next load has to work it out from the saved stamp.
    test.host.Unload();
    test.Resume();
    test.AdvanceClock(away);
    SavedGame::Load(test);
    test.Step();
  }
};

TEST_F(ManagerSlotTest, ActivationRunsTheEffectForItsDurationThenRestsUntilReady) {
  HireRestaurantManager(ManagerSkill::WalkingSpeed);
  Start();
  ASSERT_EQ(test.scene().Find(slot)->GetComponent<ManagerController>(), &Slot());
  EXPECT_EQ(test.scene().Find(Paths::restaurant / "ManagerSlot/Manager/Figure")->GetComponent<SkeletonAnimation>()->skin,
            "Manager01");
  ASSERT_TRUE(ButtonShown());
  EXPECT_EQ(test.Label(countdown), "");

  ASSERT_TRUE(test.Tap(activate));
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(test.Tap(activate)) << "a second tap finds no button";
  EXPECT_EQ(Profile().state, ManagerState::Boosting);
  // The tuned effect is itself the multiplier, and 1.0 is the value that stands for no effect.
  EXPECT_EQ(WalkingBoost(), static_cast<float>(GameProcess::Instance().GetManagerSkillEffective(Experience::Junior, ManagerSkill::WalkingSpeed)));
  EXPECT_EQ(test.Label(countdown), GameUtilities::DateTime::Convert(Duration()));
  EXPECT_TRUE(test.scene().Find(Paths::restaurant / "ManagerSlot/BoostEffect")->activeSelf());

  test.StepSeconds(10);
  EXPECT_EQ(test.Label(countdown), GameUtilities::DateTime::Convert(Duration() - 10));
  // Ten seconds are already spent, so this step ends exactly at Duration(). The label must then
  // show the whole of Rest(), with no active time taken off it.
  test.StepSeconds(Duration() - 10);
  EXPECT_EQ(Profile().state, ManagerState::Cooldown);
  EXPECT_EQ(WalkingBoost(), 1.0f) << "the effect ends with the active period";
  EXPECT_FALSE(test.scene().Find(Paths::restaurant / "ManagerSlot/BoostEffect")->activeSelf());
  EXPECT_EQ(test.Label(countdown), GameUtilities::DateTime::Convert(Rest()));

  test.StepSeconds(Rest());
  EXPECT_EQ(Profile().state, ManagerState::Ready);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(test.Label(countdown), "");
}

// Closed right after an activation and reopened later: the slot counts the time away from the
// saved stamp, once, when the manager is placed again.
TEST_F(ManagerSlotTest, ReopeningCatchesUpFromTheSavedStamp) {
  // One reopening and what the slot must show after it; visits of the same case follow each other
  // without a new start.
  struct Visit {
    // Counted from the previous visit, not from the activation; a negative value sets the clock
    // back.
    int awaySeconds;
    ManagerState state;
    int remaining;  // in terms of D (duration) and R (rest), worked out below
    bool effect;
  };
  HireRestaurantManager(ManagerSkill::WalkingSpeed);
  Start();
  const int d = Duration();
  const int r = Rest();
  // The second case uses up d + d / 2 of the rest over its two visits, so r must be larger than
  // that for Cooldown to be right both times.
  ASSERT_GT(r, 2 * d) << "the cases need a rest longer than twice the active period";
  struct Case {
    const char* name;
    std::vector<Visit> visits;
  };
  // With d = 60 and r = 300, the second case is away 120 s: 60 finish the active period and 60
  // come off the rest, leaving 240. Another 30 s leave 210; counting the first absence again would
  // leave 90. The first case expects d - d / 2 so that an odd d works too: 61 gives 30 away and 31
  // left. Time beyond the rest stops at 0, and a clock set back takes nothing off.
  const Case cases[] = {
      {"back within the active period", {{d / 2, ManagerState::Boosting, d - d / 2, true}}},
      {"back during the rest, and again later",
       {{2 * d, ManagerState::Cooldown, r - d, false}, {d / 2, ManagerState::Cooldown, r - d - d / 2, false}}},
      {"back after the rest", {{d + r + 10, ManagerState::Ready, 0, false}}},
      {"the clock set back a day", {{-24 * 3600, ManagerState::Boosting, d, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the same save, where the manager is ready; otherwise the
    // activation below would find no button.
    Start();
    ASSERT_TRUE(test.Tap(activate));
    for (const Visit& visit : c.visits) {
      Reopen(std::chrono::seconds(visit.awaySeconds));
      EXPECT_EQ(Profile().state, visit.state);
      EXPECT_EQ(Profile().remainingTime, visit.remaining);
      // The 2.0 is written out, while the first test reads the effect from the tuning, so a
      // retuned junior walking effect has to be changed here as well.
      EXPECT_EQ(WalkingBoost(), visit.effect ? 2.0f : 1.0f);
      EXPECT_EQ(ButtonShown(), visit.state == ManagerState::Ready);
      EXPECT_EQ(test.Label(countdown), visit.state == ManagerState::Ready ? "" : GameUtilities::DateTime::Convert(visit.remaining));
    }
  }
}

TEST_F(ManagerSlotTest, APriceReductionRepricesTheOpenPanelAtItsStartAndEnd) {
  HireRestaurantManager(ManagerSkill::UpgradeCost);
  Start();
  const double full = GameProcess::Instance().GetUpgradePrice(1, 1, 0, Location::Restaurant, 0);
  const int32_t off = GameProcess::Instance().GetManagerSkillEffective(Experience::Junior, ManagerSkill::UpgradeCost);
  const double reduced = GameProcess::Instance().GetUpgradePrice(1, 1, off, Location::Restaurant, 0);
  // If the tuning gave no reduction, both prices would be equal and the checks below could not
  // tell the start from the end.
  ASSERT_LT(reduced, full);
  ASSERT_TRUE(test.Tap(activate));
  // The panel opens with the reduction already running, so it reads the lower price as it opens;
  // only the return to the full price has to reach a panel that is on screen.
  ASSERT_TRUE(test.Tap(Paths::restaurant / stationUpgrade));
  const std::string price = Paths::restaurantPanel / "Upgrade/UpgradePrice";
  EXPECT_EQ(test.Label(price), GameUtilities::Currencies::Convert(reduced));
  test.StepSeconds(GameProcess::Instance().GetManagerSkillDuration(Experience::Junior, ManagerSkill::UpgradeCost) + 1);
  EXPECT_EQ(test.Label(price), GameUtilities::Currencies::Convert(full)) << "the open panel heard the end";
}

}  // namespace

namespace {

// Saved managers the tuning or the save itself gets wrong: the game goes on with a safe value and
// says what it did.
class ManagerSlotBadInputTest : public ManagerSlotTest {
 protected:
  // Counts matching error lines instead of looking for one, so an expected 1 fails both when the
  // report is missing and when it is repeated.
  int Errors(const std::string& part) {
    int count = 0;
    for (const auto& line : test.log.lines)
      if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) ++count;
    return count;
  }
};

TEST_F(ManagerSlotBadInputTest, ASecondManagerSavedOnOneStationIsKeptIdle) {
  AssignManager(Location::Restaurant);
  // Both profiles name the restaurant. The earlier one in the save keeps the station; the later
  // one stays in the list with its assign flag cleared.
  AssignManager(Location::Restaurant);
  Start();
  EXPECT_EQ(Slot().managerProfile, Live().Current().profile[0].get());
  EXPECT_TRUE(Live().Current().profile[0]->assign);
  EXPECT_FALSE(Live().Current().profile[1]->assign);
  EXPECT_EQ(Errors("two saved managers were assigned to one station"), 1);
}

TEST_F(ManagerSlotBadInputTest, ASkillTheTuningLacksWorksWithNothingAndIsReportedOnce) {
  Configuration tuning = Shipped();
  // Only the junior LoadExpansion effects are removed, and from this test's own copy of the
  // tuning.
  std::erase_if(tuning.skillEffective, [](const Configuration::SkillEffective& entry) {
    return entry.experience == Experience::Junior && entry.skill == ManagerSkill::LoadExpansion;
  });
  HireRestaurantManager(ManagerSkill::LoadExpansion);
  AssignManager(Location::Elevator);
  saved.Current().profile.back()->skill = ManagerSkill::LoadExpansion;
  // Start() is not used because the scene needs the altered tuning; the save must therefore be
  // stored by hand before the scene is built from the store.
  ASSERT_TRUE(SavedGame::Store(test, saved));
  test.Load([&](Scene& scene) { BuildGameScene(scene, tuning, test.store()); }, gameSceneName);
  test.Step();
  EXPECT_EQ(Errors("is not in the tuning"), 1) << "two managers, one report";
  ASSERT_TRUE(test.Tap(activate));
  // The tap is accepted even though the skill has nothing to give, and a few frames later the
  // manager must be ready again.
  test.Step(3);
  EXPECT_EQ(Profile().state, ManagerState::Ready) << "no active period and no rest";
  EXPECT_EQ(Restaurant().boostController->loadExpansionBoost, 1.0f);
  EXPECT_TRUE(ButtonShown());
}

}  // namespace
