// The ladders' checks at start, their slots, the play-time countdown and their place in the store.
#include "game/rewards/RewardManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/meta/CountdownDigits.h"
#include "game/rewards/RewardCollector.h"
#include "game/shell/PanelDisplay.h"

namespace {

std::string SlotKey(const char* base, int index) { return std::string(base) + std::to_string(index); }

using Days = std::chrono::days;

// The calendar day of a local moment.
std::chrono::local_days DayOf(LocalTime time) { return std::chrono::floor<Days>(time); }

// A moment as the entries hold it: to whole seconds.
LocalTime Stamp(LocalTime time) { return std::chrono::floor<std::chrono::seconds>(time); }

// A stored date; nullopt (logged) when it is there but cannot be read.
std::optional<LocalTime> ReadDate(const KeyValueStore& store, const char* key, bool& present) {
  const KeyValueStore::Lookup found = store.Find(key);
  present = found.status != KeyValueStore::Lookup::Status::Absent;
  if (!present) return std::nullopt;
  std::optional<LocalTime> date;
  if (found.status == KeyValueStore::Lookup::Status::Text) date = DateTimeText::ParseSortable(found.textValue);
  if (!date) Logs::ShowGameError(std::string("the reward entry \"") + key + "\" cannot be read; it starts again");
  return date;
}

// A stored integer; nullopt when absent, or (logged) when it is not a number.
std::optional<int32_t> ReadInt(const KeyValueStore& store, const std::string& key) {
  const KeyValueStore::Lookup found = store.Find(key);
  if (found.status == KeyValueStore::Lookup::Status::Absent) return std::nullopt;
  if (found.status == KeyValueStore::Lookup::Status::Int) return found.intValue;
  Logs::ShowGameError("the reward entry \"" + key + "\" is not a number; it starts again");
  return std::nullopt;
}

// A slot entry: 0 or 1; another number starts again as well.
std::optional<int32_t> ReadSlot(const KeyValueStore& store, const std::string& key) {
  const std::optional<int32_t> value = ReadInt(store, key);
  if (!value || *value == 0 || *value == 1) return value;
  Logs::ShowGameError("the reward entry \"" + key + "\" holds " + std::to_string(*value) + "; it starts again");
  return std::nullopt;
}

// "{0:00}:{1:00}" of whole minutes and seconds (minutes may pass 99).
std::string Countdown(float seconds) {
  const double value = std::max(0.0, static_cast<double>(seconds));
  std::string text;
  CountdownDigits::Append(text, std::floor(value / 60.0), true);
  text += ':';
  CountdownDigits::Append(text, std::floor(std::fmod(value, 60.0)), true);
  return text;
}

}  // namespace

RewardManager::RewardManager(KeyValueStore& store, const RewardTables& tables) : store(store), tables(tables) {}

RewardManager::~RewardManager() {
  if (instance == this) instance = nullptr;
}

void RewardManager::Awake() {
  instance = this;
  Load();
  entriesInSave.Join([this](KeyValueStore& target) { Write(target); });
}

void RewardManager::Start() {
  DailyCheck();
  PlayTimeCheck();
  BuildPlayTimeList();
}

void RewardManager::Load() {
  bool present = false;
  monthStartDate = ReadDate(store, MonthStartDateKey, present);
  if (present && !monthStartDate) monthStartDate = DateTimeText::Earliest();  // a new cycle at the check
  lastDayLogin = ReadDate(store, LastStartDateKey, present);
  if (present && !lastDayLogin) lastDayLogin = DateTimeText::Earliest();  // a fresh day at the check
  storedCycle = ReadInt(store, CycleKey);
  for (int i = 0; i < cycleDays; ++i) dailyReward[i] = ReadSlot(store, SlotKey(DailyRewardKey, i));
  for (int i = 0; i < playTimeSlots; ++i) cycle[i] = ReadSlot(store, SlotKey(CycleKey, i));
}

void RewardManager::Write(KeyValueStore& target) const {
  // A failed write fails the save's transaction; the store has logged why.
  const auto date = [&target](const char* key, const std::optional<LocalTime>& value) {
    (void)(value ? target.SetString(key, DateTimeText::FormatSortable(*value)) : target.DeleteKey(key));
  };
  const auto slot = [&target](const std::string& key, const Entry& value) {
    (void)(value ? target.SetInt(key, *value) : target.DeleteKey(key));
  };
  date(MonthStartDateKey, monthStartDate);
  date(LastStartDateKey, lastDayLogin);
  slot(CycleKey, storedCycle);
  for (int i = 0; i < cycleDays; ++i) slot(SlotKey(DailyRewardKey, i), dailyReward[i]);
  for (int i = 0; i < playTimeSlots; ++i) slot(SlotKey(CycleKey, i), cycle[i]);
}

int RewardManager::DailySlots() const { return std::min(static_cast<int>(tables.dailyRewards.size()), cycleDays); }
int RewardManager::PlayTimeSlotCount() const {
  return std::min(static_cast<int>(tables.playTimeReward.size()), playTimeSlots);
}

void RewardManager::DailyCheck() {
  const LocalTime now = Stamp(GameTime::Now());
  if (monthStartDate) {
    // Whole 24-hour periods, truncated toward zero: a start more than a day ahead gives a negative count.
    const auto days = std::chrono::duration_cast<Days>(now - *monthStartDate).count();
    dayPass = static_cast<int>(std::clamp<int64_t>(days, -1, cycleDays));
    if (dayPass >= cycleDays) {
      monthStartDate = now;
      dailyReward.fill(std::nullopt);
      dayPass = 0;
      Logs::ShowGameLog("30 days have passed. Month start date time updated.");
    }
  } else {
    // Day entries found without a cycle start are kept: a claimed day stays claimed.
    monthStartDate = now;
    dayPass = 0;
    Logs::ShowGameLog("First time login. Month start date time set.");
  }
  BuildDailyList();
}

void RewardManager::BuildDailyList() {
  for (int i = 0; i < DailySlots(); ++i) {
    RewardCollector& slot = MakeSlot(parentListDR, tables.dailyRewards[i], i, "Day " + std::to_string(i + 1),
                                     RewardCollector::Collector::Daily);
    dailyRewardCollector.push_back(&slot);
    if (i > dayPass) continue;
    if (IsDailyRewardCollected(i)) {
      slot.ShowClaimed();
    } else {
      slot.ShowReachable();
      dailyReward[i] = 0;  // a reached slot is recorded as reachable
    }
  }
  RefreshDailyMarker();
}

void RewardManager::PlayTimeCheck() {
  const LocalTime now = Stamp(GameTime::Now());
  const int slots = PlayTimeSlotCount();
  // A missing or unreadable count of unlocked slots is taken from the slot entries themselves.
  int unlocked = 0;
  while (unlocked < playTimeSlots && cycle[unlocked]) ++unlocked;
  currentCycle = std::clamp(storedCycle.value_or(unlocked), 0, slots);
  // A day not later than the last fresh start is no new day, whatever the clock did in between.
  if (!lastDayLogin || DayOf(*lastDayLogin) < DayOf(now)) {
    if (!lastDayLogin) Logs::ShowGameLog("Start..");
    cycle.fill(std::nullopt);
    currentCycle = 0;
    lastDayLogin = now;
  }
  storedCycle = currentCycle;
  RefreshPlayTimeMarker();
  countDown = static_cast<float>(currentCycle + 1) * slotWait;
}

void RewardManager::BuildPlayTimeList() {
  for (int i = 0; i < PlayTimeSlotCount(); ++i) {
    RewardCollector& slot = MakeSlot(parentListPTR, tables.playTimeReward[i], i, std::to_string(i * 10 + 10) + " Min",
                                     RewardCollector::Collector::PlayTime);
    playTimeRewardCollector.push_back(&slot);
    if (i >= currentCycle || !cycle[i]) continue;
    if (IsPlayTimeRewardCollected(i))
      slot.ShowClaimed();
    else
      slot.ShowReachable();
  }
  ShowTime(Countdown(countDown));
}

RewardCollector& RewardManager::MakeSlot(GameObject* parent, const RewardData& reward, int id, std::string title,
                                         RewardCollector::Collector collector) {
  assert(!rewardCollectobj.empty() && "the scene sets the slot template");
  GameObject& object = scene().Instantiate(rewardCollectobj, parent);
  RewardCollector* slot = object.GetComponent<RewardCollector>();
  assert(slot && "the slot template carries a RewardCollector");
  slot->rewardId = id;
  slot->collector = collector;
  slot->Set(title, reward);
  slot->ShowLocked();
  return *slot;
}

void RewardManager::Update() {
  if (countDown > 0.0f) {
    countDown -= Time::deltaTime();
    // The text shows whole seconds: it is made again only when they change.
    const float second = std::floor(std::max(countDown, 0.0f));
    if (second != shownSecond || timeRemain.empty()) {
      shownSecond = second;
      timeRemain = Countdown(countDown);
      if (countDown >= 0.0f) ShowTime(timeRemain);
    }
    return;
  }
  // Past the last slot nothing unlocks; the labels rest at 00:00 until the next day starts afresh,
  // which takes a new start: written once, as nothing else writes them.
  if (currentCycle >= PlayTimeSlotCount()) {
    if (!resting) ShowTime(Countdown(0.0f));
    resting = true;
    return;
  }
  UnlockNextPlayTimeSlot();
}

void RewardManager::UnlockNextPlayTimeSlot() {
  // A slot already there (the stored count fell behind its entries) keeps what it holds: a claimed
  // slot is never offered twice.
  if (!cycle[currentCycle]) {
    playTimeRewardCollector.at(static_cast<size_t>(currentCycle))->ShowReachable();
    CollectPlayTimeRewardKey(currentCycle, 0);
  }
  ++currentCycle;
  storedCycle = currentCycle;
  countDown = static_cast<float>(currentCycle + 1) * slotWait;
  RefreshPlayTimeMarker();
}

void RewardManager::ShowTime(const std::string& text) {
  if (txtIconTime) GameUtilities::String::ToText(*txtIconTime, text);
  if (txtPanelTime) GameUtilities::String::ToText(*txtPanelTime, text);
}

void RewardManager::CollectDailyRewardKey(int forDay, int32_t set) {
  if (forDay < 0 || forDay >= cycleDays) return;
  dailyReward[forDay] = set;
  RefreshDailyMarker();
}

void RewardManager::CollectPlayTimeRewardKey(int forCycle, int32_t set) {
  if (forCycle < 0 || forCycle >= playTimeSlots) return;
  cycle[forCycle] = set;
  RefreshPlayTimeMarker();
}

bool RewardManager::IsDailyRewardCollected(int forDay) const {
  return forDay >= 0 && forDay < cycleDays && dailyReward[forDay].value_or(0) == 1;
}

bool RewardManager::IsPlayTimeRewardCollected(int forCycle) const {
  return forCycle >= 0 && forCycle < playTimeSlots && cycle[forCycle].value_or(0) == 1;
}

void RewardManager::RefreshDailyMarker() {
  // On while a slot reached in this cycle waits; a cycle that begins in the future reaches none.
  bool waiting = false;
  for (int i = 0; i <= std::min(dayPass, DailySlots() - 1); ++i)
    waiting = waiting || (dailyReward[i] && *dailyReward[i] == 0);
  if (iconDotDailyReward) iconDotDailyReward->SetActive(waiting);
}

void RewardManager::RefreshPlayTimeMarker() {
  bool waiting = false;
  for (int i = 0; i < PlayTimeSlotCount(); ++i) waiting = waiting || (cycle[i] && *cycle[i] == 0);
  if (iconDotPlayTime) iconDotPlayTime->SetActive(waiting);
}

void RewardManager::Show(bool value) {
  if (!ShowPanel(popup, value) || !value) return;
  // Cash stated in minutes of income shows what it would pay at today's rate.
  for (const auto* ladder : {&dailyRewardCollector, &playTimeRewardCollector})
    for (RewardCollector* slot : *ladder) slot->ShowAmount();
}
