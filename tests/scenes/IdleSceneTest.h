// The fixture of the boost and offline-earnings tests: the real game scene with the shell (so rewarded
// videos play), started from a saved state and a tuning of the test's choosing, and the paths of the
// boost status, the boost, inventory and offline panels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/DateTimeText.h"
#include "engine/ui/Image.h"
#include "game/boosts/BoostManager.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "game/production/GameManager.h"
#include "game/shell/AdsController.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

class IdleSceneTest : public testing::Test {
 protected:
  static constexpr ScenePath statusButton = Paths::boostButton;
  inline static const std::string statusMultiplier = Paths::boostButton / "Multiplier/Value";
  inline static const std::string statusRemaining = Paths::boostButton / "Remaining";
  static constexpr ScenePath boostPopup = Paths::boost;
  static constexpr ScenePath inventoryButton = Paths::itemsButton;
  static constexpr ScenePath inventoryPopup = Paths::items;
  inline static const std::string inventoryRows = Paths::items / "List/Content";
  static constexpr ScenePath offlinePopup = Paths::offline;
  static constexpr ScenePath walletLabel = Paths::wallet;

  IdleSceneTest() { saved.tutorialCompleted = {1, 2, 3, 4, 5, 6}; }

  // For the next case of a table: the scene gone, the log empty, a new player's state stamped now.
  void Fresh() {
    test.host.Unload();
    test.log.lines.clear();
    saved = Database(configuration);
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  }
  // The saved stamp `seconds` before the clock's present: that long away when the scene starts.
  void AwayAtStart(int64_t seconds) {
    saved.Current().dateTime = DateTimeText::FormatGeneral(test.clock.Now() - std::chrono::seconds{seconds});
  }
  void RunningBoost(int32_t effective, int32_t remaining) {
    saved.Current().boost.boosts.push_back(std::make_unique<Boost>(Boost{remaining, effective, remaining}));
  }
  void HeldItem(int32_t effective, int32_t duration, int32_t count) {
    saved.item.push_back(std::make_unique<Item>(Item{duration, effective, count}));
  }

  // Stores `saved`, loads the game scene with the shell and runs its first frame.
  void Start() {
    ASSERT_TRUE(test.store().SetString(configuration.general.dataName, DatabaseJson::Write(saved)));
    Restart();
  }
  // Loads the game scene from what the store holds and runs its first frame.
  void Restart() {
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, configuration, test.store());
      AddShellObjects(scene, shell);
    }, gameSceneName);
    test.Step();
  }
  // The way back into the game after an absence: a fresh start from the save, or a resume.
  enum class Return { Start, Resume };
  static const char* Name(Return way) { return way == Return::Start ? "start" : "resume"; }
  // Starts the scene `away` seconds after the save's stamp, or starts it and comes back from the
  // background after `away` seconds of real time. A negative `away` is the clock set back that much
  // (at a resume, with no real time passing).
  void ReturnAfter(Return way, int64_t away) {
    if (way == Return::Start) {
      AwayAtStart(away);
      Start();
      return;
    }
    Start();
    test.Pause();
    if (away >= 0)
      test.AdvanceClock(std::chrono::seconds(away));
    else
      test.SetWallClock(std::chrono::seconds(away));
    test.Resume();
  }
  // The game sent to the background (it saves) and ended there; `later` seconds pass before it starts again.
  void KilledInTheBackground(int64_t later) {
    test.Pause();
    test.host.Unload();
    test.Resume();
    test.AdvanceClock(std::chrono::seconds(later));
  }
  // Lets the ad provider get ready and load its first video.
  void WaitForVideo() {
    for (int i = 0; i < 600 && !AdsController::Instance->GetRewardAvailable(); ++i) test.Step();
    ASSERT_TRUE(AdsController::Instance->GetRewardAvailable());
  }
  // Watches the video on screen to its end and lets the card close.
  void WatchToTheEnd() {
    ASSERT_NE(test.scene().Find("SponsorCard"), nullptr) << "no video is on screen";
    test.StepSeconds(5.5);
  }

  Database& Live() { return *DataManager::Instance().database; }
  BoostData& LiveBoost() { return Live().Current().boost; }
  BoostManager& Boosts() { return *BoostManager::instance; }
  // Switched on, whether or not the panel around it is open.
  bool On(const std::string& path) {
    const GameObject* object = test.scene().Find(path);
    return object && object->activeSelf();
  }
  bool Shown(std::string_view path) {
    const GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }
  std::unique_ptr<Database> Stored() {
    DatabaseReadResult read = DatabaseJson::Read(test.store().GetString(configuration.general.dataName).value_or(""));
    EXPECT_TRUE(read.database) << read.error;
    return std::move(read.database);
  }
  // The wallet's gains while `during` runs, one entry per payment.
  template <class F>
  std::vector<double> Gains(F during) {
    std::vector<double> gains;
    double before = Live().cash;
    const auto id = GameManager::Instance().onCashChange.Subscribe([&](double cash) {
      gains.push_back(cash - before);
      before = cash;
    });
    during();
    GameManager::Instance().onCashChange.Unsubscribe(id);
    return gains;
  }

  TestHost test;  // first: the saved state is stamped by its fake clock
  Configuration configuration = SavedGame::Shipped();
  ShellSettings shell;
  Database saved{configuration};
};
