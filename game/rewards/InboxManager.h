// The inbox: claimed rewards wait here until the player collects them. The ladders and the chests
// post entries; each entry is one row of the inbox panel, whose collect button pays every item
// (diamonds and cash through the hub, stamina to the meter, a hero card to the hero collection) and
// removes the entry.
//
// The entries are kept in the key-value store under "Inbox" (a JSON text written inside every save's
// transaction), so a claimed reward is collected exactly once whatever happens in between: a claim,
// or a collection, lands in the store together with the state it changed. The content's starting
// entries are offered once per player: their ids are remembered under "InboxOffered", in the same
// transaction, so a damaged entries text never offers the welcome gift again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/data/RewardTables.h"
#include "game/data/SavedEntries.h"

class GameObject;
class InboxRewardCollector;
class KeyValueStore;

// One waiting entry. `serial` names it for its row, whatever its place in the list.
struct IBReward {
  std::string rewardName;  // title
  std::string rewardSp;    // picture
  std::vector<RewardData> reward;
  uint64_t serial = 0;
};

class InboxManager : public Component {
 public:
  static inline InboxManager* Instance = nullptr;
  static constexpr const char* storeKey = "Inbox";
  static constexpr const char* offeredKey = "InboxOffered";

  // The store and the reward tables (whose starting entries it offers) must outlive the component.
  InboxManager(KeyValueStore& store, const RewardTables& tables);
  ~InboxManager() override;

  // Scene.
  std::string listObj;                // the row template (carries an InboxRewardCollector)
  GameObject* notify = nullptr;       // shown while entries wait
  GameObject* listParent = nullptr;   // the rows' parent
  GameObject* popup = nullptr;        // the inbox panel

  // The waiting entries, oldest first; the rows under listParent show them in the same order.
  const std::vector<IBReward>& ibRewards() const { return entries; }

  // Posts an entry. The caller saves (DataManager::SaveWith) in the same step as its own change.
  void AddRewardInList(std::string_view title, std::string_view picture, std::vector<RewardData> list);
  // Pays the entry `row` was made for and removes it and its row, saved at once with what it paid.
  // A row whose entry is gone (collected already) does nothing. Each item is paid as its kind says
  // (RewardItem::Grant); cash stated in minutes of income is sized now, from the idle rate at this
  // collection, since entries keep the rule, not an amount, until they are paid.
  void CollectThisReward(InboxRewardCollector& row);

  // Whether the stored entries hold an item no claim of `tables` can have posted (a negative
  // amount, diamonds, cash or stamina past the largest reward of the tables, or minutes of income
  // past the most the tables pay): the load drops the negative ones and brings the others down to
  // that largest reward, so a backup is due first.
  static bool NeedsRepair(const KeyValueStore& store, const RewardTables& tables);

  // Opens (every row's amounts written again at the current income) or closes the panel.
  void Show(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override { entriesInSave.Leave(); }
  void Start() override;

 private:
  void Load();
  void Write(KeyValueStore& target) const;
  void BuildRow(const IBReward& entry);
  void RefreshMarker();

  KeyValueStore& store;
  const RewardTables& tables;
  std::vector<IBReward> entries;
  std::vector<std::string> offered;  // ids of the starting entries already offered
  uint64_t nextSerial = 1;
  bool started = false;
  SavedEntries entriesInSave;
};
