// The waiting entries, their rows, their payment and their place in the store.
#include "game/rewards/InboxManager.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/JsonFile.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/JsonRecordWriter.h"
#include "game/data/RewardFields.h"
#include "game/data/RewardKinds.h"
#include "game/data/RewardTablesLoader.h"
#include "game/rewards/InboxRewardCollector.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/PanelDisplay.h"
#include "game/shell/SoundManager.h"

namespace {

// The stored texts: the waiting entries under one key, and the starting entries offered so far
// under their own, so that losing either never re-offers or drops the other. Texts of earlier
// versions hold "offered" beside the entries; it is still read from there.
struct StoredEntry {
  std::string rewardName;
  std::string rewardSp;
  std::vector<RewardData> reward;
};
struct StoredInbox {
  std::vector<StoredEntry> entries;
};
struct StoredOffered {
  std::vector<std::string> offered;
};

template <class V>
void Fields(V& v, StoredEntry& r) {
  v("rewardName", r.rewardName);
  v("rewardSp", r.rewardSp);
  v("reward", r.reward);
}
template <class V>
void Fields(V& v, StoredInbox& r) {
  v("entries", r.entries);
}
template <class V>
void Fields(V& v, StoredOffered& r) {
  v("offered", r.offered);
}

// `Record` read from `text`; with `optional`, members the text lacks stay empty.
template <class Record>
std::optional<Record> Parse(const std::string& text, std::string& error, bool optional = false) {
  JsonFile::Parsed parsed = JsonFile::ParseObject(text);
  if (!parsed.error.empty()) {
    error = parsed.error;
    return std::nullopt;
  }
  Record record;
  JsonRecord::Reading reading;
  reading.fillMissing = optional;
  JsonRecord::Read(parsed.json, "", record, reading);
  if (!reading.error.empty()) {
    error = reading.error;
    return std::nullopt;
  }
  return record;
}

void AddOffered(std::vector<std::string>& offered, const std::vector<std::string>& more) {
  for (const std::string& id : more)
    if (std::find(offered.begin(), offered.end(), id) == offered.end()) offered.push_back(id);
}

// A stored item no claim can have posted (the file was changed from outside): a negative one pays
// nothing and is dropped; diamonds, cash and stamina past the largest reward of the tables pay that
// reward; minutes of income on anything but cash, or not above 0, are dropped (the fixed amount
// stays), and more minutes than any reward of the tables pays are brought down to that many. One
// line per repair, "<entry title>: <type> <was>, now <new>".
std::vector<std::string> BoundItems(std::vector<StoredEntry>& entries, const RewardTables& tables) {
  std::vector<std::string> lines;
  for (StoredEntry& entry : entries) {
    std::erase_if(entry.reward, [&](const RewardData& item) {
      if (item.rewardAmount >= 0) return false;
      lines.push_back(entry.rewardName + ": " + NameOf(item.rewardType) + " " + std::to_string(item.rewardAmount) + ", dropped");
      return true;
    });
    for (RewardData& item : entry.reward) {
      if (!RewardKinds::Of(item.rewardType).counted) continue;
      const int32_t largest = RewardTablesLoader::LargestAmount(tables, item.rewardType);
      if (item.rewardAmount <= largest) continue;
      lines.push_back(entry.rewardName + ": " + NameOf(item.rewardType) + " " + std::to_string(item.rewardAmount) +
                      ", now " + std::to_string(largest));
      item.rewardAmount = largest;
    }
    for (RewardData& item : entry.reward) {
      if (!item.cashMinutes) continue;
      const double minutes = *item.cashMinutes;
      const double most = RewardTablesLoader::LargestCashMinutes(tables);
      const std::string was = entry.rewardName + ": " + NameOf(item.rewardType) + " of " + Number::ToText(minutes) + " minutes";
      if (!RewardKinds::Of(item.rewardType).growsWithIncome || !(minutes > 0) || most <= 0) {
        lines.push_back(was + ", now the fixed " + std::to_string(item.rewardAmount));
        item.cashMinutes.reset();
      } else if (minutes > most) {
        lines.push_back(was + ", now " + Number::ToText(most));
        item.cashMinutes = most;
      }
    }
  }
  return lines;
}

}  // namespace

InboxManager::InboxManager(KeyValueStore& store, const RewardTables& tables) : store(store), tables(tables) {}

bool InboxManager::NeedsRepair(const KeyValueStore& store, const RewardTables& tables) {
  const std::optional<std::string> text = store.GetString(storeKey);
  std::string error;
  std::optional<StoredInbox> inbox = text ? Parse<StoredInbox>(*text, error) : std::nullopt;
  return inbox && !BoundItems(inbox->entries, tables).empty();
}

// Clears the pointer only while it still names this object, so a manager that woke later keeps its
// place.
InboxManager::~InboxManager() {
  if (Instance == this) Instance = nullptr;
}

// Loading comes before joining the saves. Joined first, a save could write the still empty list
// over the stored entries.
void InboxManager::Awake() {
  Instance = this;
  Load();
  entriesInSave.Join([this](KeyValueStore& target) { Write(target); });
}

void InboxManager::Start() {
  // Entries posted between Awake and here have no row yet, as AddRewardInList skips it until this
  // flag is set. The loop builds them once together with the loaded ones.
  started = true;
  for (const IBReward& entry : entries) BuildRow(entry);
  RefreshMarker();
}

void InboxManager::Load() {
  const KeyValueStore::Lookup stored = store.Find(storeKey);
  if (stored.status != KeyValueStore::Lookup::Status::Absent) {
    std::string error = stored.status == KeyValueStore::Lookup::Status::Text ? "" : "it is not a text";
    std::optional<StoredInbox> inbox;
    if (error.empty()) inbox = Parse<StoredInbox>(stored.textValue, error);
    if (inbox) {
      for (const std::string& repair : BoundItems(inbox->entries, tables))
        Logs::ShowGameError("the inbox held an item no reward can post; repaired: " + repair);
      for (StoredEntry& saved : inbox->entries) {
        entries.push_back({std::move(saved.rewardName), std::move(saved.rewardSp), std::move(saved.reward), nextSerial++});
      }
      std::string older;
      if (const auto earlier = Parse<StoredOffered>(stored.textValue, older, true)) AddOffered(offered, earlier->offered);
    } else {
      SavedEntries::SetAside(store, storeKey, stored, "the inbox", error, "it starts empty");
    }
  }
  const KeyValueStore::Lookup given = store.Find(offeredKey);
  if (given.status != KeyValueStore::Lookup::Status::Absent) {
    std::string error = given.status == KeyValueStore::Lookup::Status::Text ? "" : "it is not a text";
    std::optional<StoredOffered> read;
    if (error.empty()) read = Parse<StoredOffered>(given.textValue, error);
    if (read) AddOffered(offered, read->offered);
    else SavedEntries::SetAside(store, offeredKey, given, "the inbox's offered entries", error, "those the entries name are kept");
  }
  for (const InboxStartEntry& start : tables.inbox) {
    if (std::find(offered.begin(), offered.end(), start.id) != offered.end()) continue;
    entries.push_back({start.rewardName, start.rewardSp, start.reward, nextSerial++});
    offered.push_back(start.id);
  }
}

void InboxManager::Write(KeyValueStore& target) const {
  StoredInbox stored;
  for (const IBReward& entry : entries) stored.entries.push_back({entry.rewardName, entry.rewardSp, entry.reward});
  // A failed write fails the save's transaction; the store has logged why.
  (void)target.SetString(storeKey, JsonRecord::WriteText(stored));
  (void)target.SetString(offeredKey, JsonRecord::WriteText(StoredOffered{offered}));
}

void InboxManager::AddRewardInList(std::string_view title, std::string_view picture, std::vector<RewardData> list) {
  entries.push_back({std::string(title), std::string(picture), std::move(list), nextSerial++});
  if (!started) return;  // the start builds every row
  BuildRow(entries.back());
  RefreshMarker();
}

void InboxManager::CollectThisReward(InboxRewardCollector& row) {
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const IBReward& candidate) { return candidate.serial == row.serial; });
  if (entry == entries.end()) return;  // collected already (two taps in one frame)
  const IBReward collected = std::move(*entry);
  entries.erase(entry);
  DataManager::Instance().SaveWith([&] {
    for (const RewardData& item : collected.reward) RewardItem::Grant(item);
  });
  row.serial = 0;
  scene().Destroy(row.gameObject());
  RefreshMarker();
  SoundManager::Instance().Play("Purchased");
}

void InboxManager::Show(bool value) {
  if (!ShowPanel(popup, value) || !value || !listParent) return;
  // Cash stated in minutes of income shows what it would pay at today's rate.
  for (size_t i = 0; i < listParent->childCount(); ++i) {
    InboxRewardCollector* shown = listParent->GetChild(i).GetComponent<InboxRewardCollector>();
    if (!shown) continue;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const IBReward& candidate) { return candidate.serial == shown->serial; });
    if (entry != entries.end()) shown->Show(*entry);
  }
}

// Without a template or a parent the entry simply has no row; it still waits in the list and is
// saved. Rows are added in call order, which keeps them in the order of the entries.
void InboxManager::BuildRow(const IBReward& entry) {
  if (listObj.empty() || !listParent) return;
  GameObject& row = scene().Instantiate(listObj, listParent);
  InboxRewardCollector* shown = row.GetComponent<InboxRewardCollector>();
  assert(shown && "the row template carries an InboxRewardCollector");
  shown->Show(entry);
}

void InboxManager::RefreshMarker() {
  if (notify) notify->SetActive(!entries.empty());
}
