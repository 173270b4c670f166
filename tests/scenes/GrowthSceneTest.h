// The fixture of the barrier, stamina and hero tests: the real game scene with the shell (its
// dialogs, rating panel and videos), started from a saved state and stamina entries of the test's
// choosing, and the paths a player taps.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/growth/BarrierController.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "scenes/GrowthObjects.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/GameSceneTest.h"

class GrowthSceneTest : public GameSceneTest {
 public:
  static constexpr ScenePath barrierPath = Paths::barrier;
  static constexpr ScenePath buyCash = Paths::buyFloor;
  inline static const std::string buyDiamond = Paths::buyFloorDiamonds;
  inline static const std::string startBarrier = Paths::barrierStart;
  inline static const std::string video = Paths::barrierVideo;
  inline static const std::string skip = Paths::barrierSkip;
  inline static const std::string skipPrice = Paths::barrierSkip / "Diamond";
  inline static const std::string remaining = Paths::barrier / "Block/Process/Remaining";
  inline static const std::string unlockedBlock = Paths::barrier / "Block/Unlocked";
  inline static const std::string openBarrier = Paths::barrierOpen;
  inline static const std::string confirmText = Paths::confirm / "Text";
  inline static const std::string confirmApply = Paths::confirmApply;
  inline static const std::string noticeText = Paths::notice / "Text";
  static constexpr ScenePath notice = Paths::notice;
  static constexpr ScenePath ratingPanel = Paths::rating;
  inline static const std::string staminaLabel = Paths::topBar / "Stamina";
  inline static const std::string staminaTime = Paths::topBar / "StaminaTime";

 protected:

  // `floors` floors at level 1 in `saved`.
  void Floors(int floors) {
    for (int i = 0; i < floors; ++i) AddFloor();
  }
  // The saved barrier running with `left` seconds to go.
  void RunningBarrier(int32_t left) {
    saved.Current().barrier.state = BarrierState::Process;
    saved.Current().barrier.unlockRemaining = left;
  }
  void StoredStamina(int32_t points) { ASSERT_TRUE(test.store().SetInt("Stamina", points)); }
  void StoredNextDate(std::chrono::seconds fromNow) {
    ASSERT_TRUE(test.store().SetString("nextdate", DateTimeText::FormatGeneral(test.clock.Now() + fromNow)));
  }

  // Stores `saved`, loads the game scene with the shell as the game does, runs the first frame.
  void StartWithShell() {
    ASSERT_TRUE(SavedGame::Store(test, saved));
    Reload();
  }
  // Loads the scene again from what the store holds now (a restart).
  void Reload() {
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, SavedGame::Shipped(), test.store());
      AddShellObjects(scene, shell);
      WireGrowthToShell(scene);
    }, gameSceneName);
    test.Step();
  }
  // The ad provider is ready and a video has loaded.
  void WaitForVideo() { test.StepSeconds(1.5); }

  BarrierData& Barrier() { return Live().Current().barrier; }
  BarrierController& Controller() { return *test.scene().Find(barrierPath)->GetComponent<BarrierController>(); }
  StaminaSystem& Stamina() { return *StaminaSystem::Instance; }
  HeroCardManager& Heroes() { return *HeroCardManager::Instance; }
  bool Active(std::string_view path) {
    GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }

  bool NotificationPlayed() {
    const auto& voices = test.scene().Find("SoundManager/Sound")->GetComponent<AudioSource>()->voices();
    return std::any_of(voices.begin(), voices.end(), [](const auto& voice) { return voice.clip->name == "Notification"; });
  }
};
