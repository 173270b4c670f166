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
#include "scenes/ShellObjects.h"
#include "tests/scenes/GameSceneTest.h"

class GrowthSceneTest : public GameSceneTest {
 public:
  static constexpr const char* barrierPath = "World/KitchenContent/Barrier";
  static constexpr const char* buyCash = "World/KitchenContent/Barrier/NextKitchen/BuyCash";
  static constexpr const char* buyDiamond = "World/KitchenContent/Barrier/NextKitchen/BuyDiamond";
  static constexpr const char* startBarrier = "World/KitchenContent/Barrier/Block/Locked/Start";
  static constexpr const char* video = "World/KitchenContent/Barrier/Block/Process/Video";
  static constexpr const char* skip = "World/KitchenContent/Barrier/Block/Process/Skip";
  static constexpr const char* skipPrice = "World/KitchenContent/Barrier/Block/Process/Skip/Diamond";
  static constexpr const char* remaining = "World/KitchenContent/Barrier/Block/Process/Remaining";
  static constexpr const char* unlockedBlock = "World/KitchenContent/Barrier/Block/Unlocked";
  static constexpr const char* openBarrier = "World/KitchenContent/Barrier/Block/Unlocked/Open";
  static constexpr const char* confirmText = "Shell/SafeArea/Confirm/Text";
  static constexpr const char* confirmApply = "Shell/SafeArea/Confirm/Apply";
  static constexpr const char* noticeText = "Shell/SafeArea/Notice/Text";
  static constexpr const char* notice = "Shell/SafeArea/Notice";
  static constexpr const char* ratingPanel = "Shell/SafeArea/Rating";
  static constexpr const char* staminaLabel = "Canvas/TopBar/Stamina";
  static constexpr const char* staminaTime = "Canvas/TopBar/StaminaTime";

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
  bool Active(const char* path) {
    GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }

  bool NotificationPlayed() {
    const auto& voices = test.scene().Find("SoundManager/Sound")->GetComponent<AudioSource>()->voices();
    return std::any_of(voices.begin(), voices.end(), [](const auto& voice) { return voice.clip->name == "Notification"; });
  }
};
