// The five timed chests (Bronze to Legendary), each on its own timer of game time, and the chest panel.
// A chest whose unlock moment has passed is ready; the chest the player puts on display is claimed
// through the claim button: its rewards go to the inbox and its timer starts again, saved at once in
// one transaction. A rewarded video takes `deductTimeInMin` minutes off the chest on display.
//
// The unlock moments live in memory and are written inside every save under "UnlockBronzeAfter" ...
// "UnlockLegendaryAfter" (the general date-time text). A stored moment that cannot be read restarts
// that chest's timer; one more than the chest's full time ahead (stamped by an earlier build on a
// clock set back) is brought back to the full time at load, so no timer ever runs longer than its full
// time. Game time never goes back, so a moment once in the past stays there.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "game/data/RewardTables.h"
#include "game/data/SavedEntries.h"

class Button;
class ChestCollector;
class GameObject;
class Image;
class KeyValueStore;
class Text;

class ChestManager : public Component {
 public:
  static inline ChestManager* Instance = nullptr;
  static constexpr const char* readyText = "Reward Ready";

  // The store and the chest table must outlive the component.
  ChestManager(KeyValueStore& store, const ChestDetails& chestData);
  ~ChestManager() override;

  // Scene.
  std::array<std::string, 2> chestSP;  // card backgrounds: [0] unselected, [1] selected
  const ChestDetails& chestData;
  int32_t deductTimeInMin = 4;          // minutes one rewarded video takes off
  ChestCollector* bronze = nullptr;
  ChestCollector* silver = nullptr;
  ChestCollector* gold = nullptr;
  ChestCollector* diamond = nullptr;
  ChestCollector* legendary = nullptr;
  GameObject* notify = nullptr;         // shown while any chest is ready
  std::string chestListObj;             // reward row template: its second child a picture, its third a label
  GameObject* listParent = nullptr;     // the reward rows' parent
  Text* chestName = nullptr;
  GameObject* showingChestPanel = nullptr;  // the part of the panel showing the chest on display
  GameObject* popup = nullptr;              // the chest panel
  Image* selectedChestImg = nullptr;
  Text* remainTime = nullptr;
  Button* btnClaimReward = nullptr;
  Button* btnWatchAd = nullptr;

  // The chest on display; Bronze until a card is tapped, and claimable only once one was.
  ChestType currentChest = ChestType::Bronze;
  bool chestChosen = false;

  static const char* KeyOf(ChestType chest);
  static std::string NameOf(ChestType chest);  // "Bronze" ... "Legendary"
  static std::string InboxTitleOf(ChestType chest);
  // The card text of a chest with `left` to go: "1d : 02h : 03m : 04s", "03h : 00m : 00s",
  // "01m : 01s", "59", or "0".
  static std::string TimeLeftText(std::chrono::microseconds left);

  LocalTime UnlockMoment(ChestType chest) const { return unlockTime[Index(chest)]; }
  bool IsReady(ChestType chest) const { return isReady[Index(chest)]; }

  // A card's button: puts `chest` on display, with `picture`, and opens its part of the panel.
  void ShowingThisChest(ChestType chest, const std::string& picture);
  // Claims the chest on display when it is ready at the press; does nothing otherwise.
  void ClaimRewardBtnPress();
  // Offers a rewarded video that pays DeductTime.
  void WatchAddBtnPress();
  // Moves the unlock moment of the chest on display `deductTimeInMin` minutes earlier.
  void DeductTime();

  // Opens (the amounts of the chest on display written again at the current income) or closes the panel.
  void Show(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override { entriesInSave.Leave(); }
  void Start() override;
  void Update() override;

 private:
  static size_t Index(ChestType chest) { return static_cast<size_t>(chest); }
  std::chrono::minutes FullTime(ChestType chest) const;
  void Load();
  void Write(KeyValueStore& target) const;
  // Brings a stored moment further ahead than the chest's full time back to the full time.
  void KeepWithinFullTime(ChestType chest, LocalTime now);
  // Readiness, card texts, the display and the marker as of `now`, and the next moment they can change.
  void Refresh(LocalTime now);
  // The next frame refreshes whatever the clock says: for every change of a timer or of the display.
  void RefreshNextFrame() { nextChange = LocalTime::min(); }
  ChestCollector* Card(ChestType chest) const;
  void ShowClaim(bool ready);
  // The rows of the chest on display: "+" and what each reward would pay now.
  void ShowAmounts();

  KeyValueStore& store;
  std::array<LocalTime, chestKinds> unlockTime{};
  std::array<bool, chestKinds> isReady{};
  std::array<std::string, chestKinds> timeText;
  std::array<int64_t, chestKinds> shownSeconds{};  // the whole seconds timeText was written for
  std::string pictureOnDisplay;
  // A frame before the next whole-second step of a card or an unlock moment shows nothing new and is
  // skipped.
  LocalTime nextChange = LocalTime::min();
  SavedEntries entriesInSave;
  // Reward actions outlive a tap; they act only while this is alive.
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
