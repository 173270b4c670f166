// The daily and the play-time ladders of the rewards panel.
//
// The daily ladder is a 30-day cycle counted in whole 24-hour periods from the moment it began
// ("MonthStartDate"); every day reached unlocks one more slot, claimable until the cycle ends. The
// play-time ladder unlocks up to 18 slots a calendar day, each after a further stretch of play on
// screen (10 minutes for the first, 20 more for the second, ...); it starts afresh at the first start
// on a later calendar day than the one it last started on ("LastDayLogin").
//
// A claim marks its slot ("DailyReward<n>" or "Cycle<n>" = 1) and posts an inbox entry in one saved
// transaction. The entries are kept in memory and written inside every save, so a claim lands whole.
//
// Days are the calendar days of game time (see GameClock), which never goes back. Whatever an earlier
// build stamped on a clock the player moved, a cycle start in the future reaches no day, a day is
// never started afresh twice (a day not later than the last fresh start is no new day), a cycle never
// serves more than its 30 slots, and unreadable entries start again (logged).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "game/data/RewardTables.h"
#include "game/data/SavedEntries.h"
#include "game/rewards/RewardCollector.h"

class GameObject;
class KeyValueStore;
class Text;

class RewardManager : public Component {
 public:
  static inline RewardManager* instance = nullptr;

  static constexpr const char* CycleKey = "Cycle";
  static constexpr const char* LastStartDateKey = "LastDayLogin";
  static constexpr const char* MonthStartDateKey = "MonthStartDate";
  static constexpr const char* DailyRewardKey = "DailyReward";
  static constexpr int cycleDays = 30;      // daily slots a cycle serves
  static constexpr int playTimeSlots = 18;  // play-time slots a day serves
  static constexpr float slotWait = 600.0f;  // seconds of play: slot n waits (n + 1) x this

  // The store and the tables must outlive the component.
  RewardManager(KeyValueStore& store, const RewardTables& tables);
  ~RewardManager() override;

  // Scene.
  std::string rewardCollectobj;            // the slot template (carries a RewardCollector)
  GameObject* parentListDR = nullptr;      // daily slots' parent
  GameObject* iconDotDailyReward = nullptr;
  GameObject* parentListPTR = nullptr;     // play-time slots' parent
  Text* txtIconTime = nullptr;
  Text* txtPanelTime = nullptr;
  GameObject* iconDotPlayTime = nullptr;
  GameObject* popup = nullptr;             // the rewards panel

  // Run-time state.
  int dayPass = 0;       // whole days since the cycle began (negative when it begins in the future)
  int currentCycle = 0;  // the next play-time slot to unlock = slots unlocked today
  float countDown = 0.0f;
  std::string timeRemain;
  float shownSecond = -1.0f;  // the whole seconds timeRemain was made for
  bool resting = false;       // past the day's last slot, with the labels at 00:00
  std::vector<RewardCollector*> playTimeRewardCollector;
  std::vector<RewardCollector*> dailyRewardCollector;

  // Slot entries: absent, 0 (reachable / unlocked, not claimed) or 1 (claimed).
  void CollectDailyRewardKey(int forDay, int32_t set);
  void CollectPlayTimeRewardKey(int forCycle, int32_t set);
  bool IsDailyRewardCollected(int forDay) const;
  bool IsPlayTimeRewardCollected(int forCycle) const;

  // The chest table a chest reward's list comes from.
  const ChestDetails& chestData() const { return tables.chests; }

  // Opens (every slot's amount written again at the current income) or closes the panel.
  void Show(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override { entriesInSave.Leave(); }
  void Start() override;
  void Update() override;

 private:
  using Entry = std::optional<int32_t>;

  void Load();
  void Write(KeyValueStore& target) const;
  void DailyCheck();
  void PlayTimeCheck();
  void BuildDailyList();
  void BuildPlayTimeList();
  RewardCollector& MakeSlot(GameObject* parent, const RewardData& reward, int id, std::string title,
                            RewardCollector::Collector collector);
  void UnlockNextPlayTimeSlot();
  void ShowTime(const std::string& text);
  void RefreshDailyMarker();
  void RefreshPlayTimeMarker();
  int DailySlots() const;
  int PlayTimeSlotCount() const;

  KeyValueStore& store;
  const RewardTables& tables;
  // What the store holds for the ladders, kept here and written inside every save.
  std::optional<LocalTime> monthStartDate;  // nullopt: absent or unreadable
  std::optional<LocalTime> lastDayLogin;
  std::optional<int32_t> storedCycle;
  std::array<Entry, cycleDays> dailyReward{};
  std::array<Entry, playTimeSlots> cycle{};
  SavedEntries entriesInSave;
};
