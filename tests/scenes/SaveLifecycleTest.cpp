// The game scene's save owner as the player meets it: first start, pause, resume, quit, the
// periodic save, a damaged save, and the first-run flag of the tracking hooks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/DateTimeText.h"
#include "game/data/DataManager.h"
#include "game/data/DatabaseJson.h"
#include "game/economy/GameProcess.h"
#include "game/shell/Tracking.h"
#include "scenes/GameScene.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

// Runs the real game scene on a simulated host and compares the text in the key-value store with
// the live state that DataManager holds. Each test makes its own TestHost and hands it to the
// helpers: one loads the scene, the others read the save back as raw text or as a parsed state and
// work out the expected time stamp. Data that a start should find has to be in the store before
// the scene is loaded. Tests then change the live state in memory, so a new value seen in the
// store proves that a save took place.
class SaveLifecycleTest : public testing::Test {
 protected:
  // Loads the scene without running a frame; tests that need frames step the host themselves.
  void Start(TestHost& test) {
    test.Load([&](Scene& scene) { BuildGameScene(scene, Shipped(), test.store()); }, gameSceneName);
  }
  // A missing save reads as an empty string, the same as an empty one.
  std::string Stored(TestHost& test) { return test.store().GetString(Shipped().general.dataName).value_or(""); }
  // Parses a fresh state from the stored text and gives it to the caller, so changes to the live
  // database cannot show up in it.
  std::unique_ptr<Database> StoredState(TestHost& test) {
    DatabaseReadResult read = DatabaseJson::Read(Stored(test));
    EXPECT_TRUE(read.database) << read.error;
    return std::move(read.database);
  }
  // The offset covers stepped frames as well as clock jumps, both counted from the host's default
  // start.
  std::string StampAfter(std::chrono::seconds offset) {
    return DateTimeText::FormatGeneral(TestHost::DefaultStart() + offset);
  }
};

TEST_F(SaveLifecycleTest, FirstStartStoresANewStateBeforeTheFirstFrame) {
  TestHost test;
  Start(test);
  const Configuration& configuration = Shipped();
  ASSERT_FALSE(Stored(test).empty());
  const Database& live = *DataManager::Instance().database;
  // Comparing the whole text also covers fields that the checks below do not name.
  EXPECT_EQ(DatabaseJson::Write(live), Stored(test));
  EXPECT_EQ(live.cash, configuration.general.startCash);
  EXPECT_EQ(live.diamond, configuration.general.startDiamond);
  EXPECT_EQ(live.Current().elevator.level, 1);
  EXPECT_EQ(live.Current().restaurant.level, 1);
  EXPECT_TRUE(live.Current().kitchen.empty());
  EXPECT_TRUE(live.Current().profile.empty());
  EXPECT_EQ(live.Current().barrier.state, BarrierState::Locked);
  EXPECT_EQ(live.Current().barrier.nextBarrierFloor, configuration.kitchen.barrierStep);
  EXPECT_FALSE(live.soundSetting.sound);
  EXPECT_FALSE(live.soundSetting.music);
  EXPECT_TRUE(live.freeCashData.free);
}

TEST_F(SaveLifecycleTest, PauseSavesResumeDoesNotQuitSavesAgain) {
  TestHost test;
  Start(test);
  test.StepSeconds(10);
  DataManager::Instance().database->cash = 777;
  test.Pause();
  EXPECT_EQ(StoredState(test)->cash, 777);
  EXPECT_EQ(StoredState(test)->Current().dateTime, StampAfter(std::chrono::seconds(10)));

  // A save on resume would change this text twice over, through the cash of 888 and through a
  // stamp three hours later.
  const std::string atPause = Stored(test);
  test.AdvanceClock(std::chrono::hours(3));
  DataManager::Instance().database->cash = 888;
  test.Resume();
  EXPECT_EQ(Stored(test), atPause);

  test.StepSeconds(5);
  test.Quit();
  EXPECT_EQ(StoredState(test)->cash, 888);
  // 10 s before the pause and 5 s after the resume make the 15 s; the three hours come from the
  // clock jump.
  EXPECT_EQ(StoredState(test)->Current().dateTime, StampAfter(std::chrono::hours(3) + std::chrono::seconds(15)));
}

TEST_F(SaveLifecycleTest, RunningGameTimeSavesEveryThirtySeconds) {
  TestHost test;
  // Half-second frames put the limit on a frame boundary: 29.5 s is 59 frames, and the 60th
  // reaches 30 s.
  test.delta = 0.5f;
  Start(test);
  DataManager::Instance().database->cash = 5;
  const std::string first = Stored(test);
  test.StepSeconds(29.5);
  EXPECT_EQ(Stored(test), first);
  test.Step();
  EXPECT_EQ(StoredState(test)->cash, 5);
  EXPECT_EQ(StoredState(test)->Current().dateTime, StampAfter(std::chrono::seconds(30)));

  // Pausing saves and starts the 30 s over; time in the background is not running game time.
  test.Pause();
  DataManager::Instance().database->cash = 6;
  // If these 100 s counted, a save would fall due and store the 6; the check for 5 further down
  // rules that out.
  test.StepSeconds(100);
  test.Resume();
  test.StepSeconds(29.5);
  EXPECT_EQ(StoredState(test)->cash, 5);
  test.Step();
  EXPECT_EQ(StoredState(test)->cash, 6);
}

TEST_F(SaveLifecycleTest, ListsTheGameDoesNotUseSurviveALoadAndASave) {
  TestHost test;
  Database saved(Shipped());
  // The quotes inside the second name also test escaping on the way out and back in.
  saved.nonConsume = {"remove_ads", "starter \"pack\""};
  ASSERT_TRUE(test.store().SetString(Shipped().general.dataName, DatabaseJson::Write(saved)));
  Start(test);
  // Quitting writes the state from memory, so the checks below see what the load kept.
  test.Quit();
  EXPECT_EQ(StoredState(test)->nonConsume, saved.nonConsume);
  EXPECT_NE(Stored(test).find(R"("tutorialCompleted":[])"), std::string::npos);
}

TEST_F(SaveLifecycleTest, DamagedSaveIsKeptAndANewGameStarts) {
  TestHost test;
  const std::string key = Shipped().general.dataName;
  // Well-formed JSON with a text where the diamond number belongs: the readable cash of 12 is
  // dropped too, and the start amount is used.
  ASSERT_TRUE(test.store().SetString(key, R"({"cash":12,"diamond":"x"})"));
  Start(test);
  EXPECT_EQ(DataManager::Instance().database->cash, Shipped().general.startCash);
  // The damaged text is kept unchanged under a key made of the save's own key and the clock time
  // at the start.
  EXPECT_EQ(test.store().GetString(key + ".unreadable.2026-03-14 09:30:00"), R"({"cash":12,"diamond":"x"})");
  int errors = 0;
  for (const auto& line : test.log.lines) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

TEST_F(SaveLifecycleTest, SingletonFindsTheSceneComponentOrCreatesOne) {
  TestHost test;
  Start(test);
  GameProcess& found = GameProcess::Instance();
  EXPECT_EQ(&found, &GameProcess::Instance());
  EXPECT_EQ(&found.gameObject(), test.scene().Find("GameProcess"));

  // This scene has no GameProcess, so the next Instance() call has to create one, and in this
  // scene.
  test.Load([](Scene&) {}, "Empty");
  GameProcess& created = GameProcess::Instance();
  EXPECT_EQ(&created, &GameProcess::Instance());
  EXPECT_EQ(created.gameObject().name, "GameProcess");
  EXPECT_EQ(&created.gameObject(), test.scene().Find("GameProcess"));
}

TEST_F(SaveLifecycleTest, FirstSessionIsRememberedAcrossRuns) {
  const TempFolder temp;
  // Both hosts below open this one file; the block scopes end the first before the second begins.
  const auto file = temp / "first-session.db";
  {
    TestHost test(file);
    Start(test);
    test.Step();
    ASSERT_TRUE(Tracking::instance);
    EXPECT_TRUE(Tracking::instance->first);
    EXPECT_EQ(test.store().GetInt(Tracking::firstSessionKey), 1);
    test.Quit();
  }
  {
    TestHost test(file);
    Start(test);
    test.Step();
    ASSERT_TRUE(Tracking::instance);
    // The entry stored by the first run is still in the file, so this run no longer counts as the
    // first.
    EXPECT_FALSE(Tracking::instance->first);
  }
}

TEST_F(SaveLifecycleTest, ASecondTrackingDestroysItself) {
  TestHost test;
  Start(test);
  // Taken before the copy exists, so the later comparisons show that the original kept its place.
  Tracking* first = Tracking::instance;
  GameObject& copy = test.scene().CreateObject("Tracking copy");
  copy.AddComponent<Tracking>(test.store());
  test.Step();
  // The copy is gone after that one frame, so it is looked up by name and its reference is not
  // used again.
  EXPECT_EQ(Tracking::instance, first);
  EXPECT_EQ(test.scene().Find("Tracking copy"), nullptr);
  // The hooks accept any text and change nothing.
  first->Tutorial_Start("");
  first->UI_Interaction("KitchenPopup", "Upgrade");
  first->Ads_Impress("reward", "");
  EXPECT_EQ(Tracking::instance, first);
}

}  // namespace
