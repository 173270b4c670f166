// A ladder slot's display and its claim.
#include "game/rewards/RewardCollector.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/data/RewardKinds.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/RewardManager.h"
#include "game/shell/SoundManager.h"

namespace {

// Shows a ladder slot as locked, reachable or claimed, and turns a tap on a reachable one into an
// inbox entry. Set stores the reward that both the display and the claim read. The claim checks
// the slot's own flag and the RewardManager's record, then marks the slot and posts the entry
// within one save. For a chest reward the amount is the chest's kind, not a count.
bool IsChestKind(int32_t kind) { return kind >= 0 && kind < chestKinds; }

void SetVisible(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void RewardCollector::Start() {
  if (btnCollect) btnCollect->AddListener([this] { CollectReward(); });
}

void RewardCollector::Set(std::string_view title, const RewardData& given) {
  reward = given;
  if (txtLable) GameUtilities::String::ToText(*txtLable, title);
  if (imgReward) imgReward->sprite = reward.rewardSp;
  ShowAmount();
}

void RewardCollector::ShowAmount() {
  // A kind that is not counted gets an empty text, which also clears what the label held before.
  if (txtAmount)
    GameUtilities::String::ToText(*txtAmount, RewardKinds::Of(reward.rewardType).counted ? RewardItem::GainText(reward) : "");
}

void RewardCollector::ShowLocked() {
  claimable = false;
  if (btnCollect) btnCollect->gameObject().SetActive(false);
  SetVisible(collected, false);
  SetVisible(fade, false);
  // Only the locked state uses the first sprite; a claimed slot shares the second with a reachable
  // one and differs by its fade and collected mark.
  if (rc) rc->sprite = active[0];
}

void RewardCollector::ShowReachable() {
  claimable = true;
  if (btnCollect) btnCollect->gameObject().SetActive(true);
  SetVisible(collected, false);
  SetVisible(fade, false);
  if (rc) rc->sprite = active[1];
}

void RewardCollector::ShowClaimed() {
  claimable = false;
  if (btnCollect) btnCollect->gameObject().SetActive(false);
  SetVisible(collected, true);
  SetVisible(fade, true);
  if (rc) rc->sprite = active[1];
}

const char* RewardCollector::NameOf(Collector collector) { return collector == Collector::Daily ? "Daily" : "PlayTime"; }


void RewardCollector::CollectReward() {
  RewardManager* manager = RewardManager::instance;
  // The second of two taps in one frame finds the slot claimed already.
  if (!claimable || !manager) return;
  const bool daily = collector == Collector::Daily;
  if (daily ? manager->IsDailyRewardCollected(rewardId) : manager->IsPlayTimeRewardCollected(rewardId)) return;
  // Clears claimable before the save, so another tap stops at the first check.
  ShowClaimed();
  rw = reward;
  const bool chest = reward.rewardType == RewardType::Chest;
  const int32_t amount = reward.rewardAmount;
  if (chest && !IsChestKind(amount))
    Logs::ShowGameError("a " + std::string(NameOf(collector)) + " chest reward of kind " + std::to_string(amount) +
                        " is no chest: the slot is claimed and gives nothing");
  const std::string title = RewardItem::InboxTitle(NameOf(collector), rw);
  // The claimed key and the inbox entry go into one save: a key stored alone would lose the
  // reward, an entry stored alone would leave the slot claimable again.
  DataManager::Instance().SaveWith([&] {
    if (daily)
      manager->CollectDailyRewardKey(rewardId, 1);
    else
      manager->CollectPlayTimeRewardKey(rewardId, 1);
    // Leaves only the lambda: the key set above is still saved, and the sound still plays.
    if (!InboxManager::Instance || (chest && !IsChestKind(amount))) return;
    if (chest) {
      // An amount of 2 posts the whole reward list of the chest whose ChestType value is 2.
      InboxManager::Instance->AddRewardInList(title, reward.rewardSp,
                                              manager->chestData().Of(static_cast<ChestType>(amount)).rewards);
      return;
    }
    rewards.push_back(rw);
    InboxManager::Instance->AddRewardInList(title, reward.rewardSp, rewards);
  });
  SoundManager::Instance().Play("Purchased");
}
