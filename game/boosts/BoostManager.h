// The income boosts and their multiplier `totalEffective`, read by the restaurant counter at every
// hand-over: the permanent online factor, times the sum of the running item boosts' values, times
// the ad boost's factor while it runs. Counts every running boost down once per second of running
// game time and by the time spent away, and shows the multiplier and the time left on the main
// screen, in the inventory panel and in the boost panel.
//
// Time away is taken off once per absence, at start and at every resume: the game time since the
// saved stamp, which no move of the wall clock changes (see GameClock). Zero or less (a stamp ahead,
// written by an earlier build on a clock set back) takes off nothing: no boost is ever lengthened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class GameObject;
class Image;
class Text;
struct Boost;
struct BoostData;
struct Configuration;
struct Restaurant;

struct SpriteBoost {
  std::string sprite;
  int32_t effective = 0;
};

class BoostManager : public Component {
 public:
  // The scene's one boost queue, set when the component is created; a second copy removes itself.
  static inline BoostManager* instance = nullptr;

  // Bounds of an item boost read from a save; beyond them a record is damaged and is clamped.
  static constexpr int32_t maxItemEffective = 1000;
  static constexpr int32_t maxItemRemaining = 366 * 24 * 3600;

  // What the latest absence did to the boosts, for the offline panel's recap.
  struct Absence {
    int64_t number = 0;                  // counts the absences taken off in this run, from 1
    int32_t seconds = 0;                 // time away as taken off (0 or less: nothing taken off)
    std::vector<int32_t> itemsRanOut;    // values of the item boosts that ended while away
    bool adRanOut = false;               // the ad boost ended while away
  };

  bool boosting = false;       // the countdown runs
  int32_t totalRemaining = 0;  // seconds until the next running boost ends
  int32_t totalEffective = 1;  // current income multiplier
  BoostData* boostData = nullptr;  // the current restaurant's record, changed in place
  Absence lastAbsence;

  // Scene.
  const Configuration* configuration = nullptr;
  Image* boostBorder = nullptr;              // enabled while the ad boost runs
  Image* nextBoostFill = nullptr;            // the ad boost after one more video
  Image* currentBoostFill = nullptr;         // the ad boost now
  std::vector<GameObject*> boostItem;        // one slot per running item boost; child 1 shows its picture
  std::vector<SpriteBoost> spriteBoost;      // the picture of each item value
  Text* boostDescription = nullptr;          // what one more video gives
  Text* inventoryEffective = nullptr;
  Text* mainScreenEffective = nullptr;
  GameObject* mainScreenEffectiveGroup = nullptr;  // shown while the multiplier is above 1
  Text* inventoryRemaining = nullptr;
  Text* mainScreenRemaining = nullptr;
  GameObject* boostVFX = nullptr;     // shown while the ad boost runs
  GameObject* targetPopup = nullptr;  // the boost panel
  GameObject* enablePanel = nullptr;  // the main screen's boost status

  ~BoostManager() override;

  // Once at start, from the hub: takes the saved record (clamping what a damaged save holds), takes
  // off the time away, computes the multiplier and fills the panels.
  void Initialize();
  // Recomputes the multiplier, the countdown and the displays; starts the countdown when something
  // runs.
  void TotalEffectiveCompute();
  // Starts an item boost, or lengthens the running one of the same value. A boost without a positive
  // value and duration is refused with a log line.
  void AddBoostItem(const Boost& boost);
  // The boost panel's video button, and the video's reward.
  void WatchAdBoost();
  void GetRWBoost();
  void ShowPopup(bool value);
  void AdBoostPopupDisplay();
  // Takes the current absence off every boost, once: later calls before the next pause do nothing.
  void OfflineTimeCalculate();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine Boosting();
  void ClampSaved();
  void ShowRemaining();
  void ShowCountdown();

  Restaurant* restaurant = nullptr;
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);  // a late reward finds it gone
  bool absenceTaken = false;
  WaitForSeconds waitForSeconds{1.0f};
};
