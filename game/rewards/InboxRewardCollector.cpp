// An inbox row's display and its collect button.
#include "game/rewards/InboxRewardCollector.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameUtilities.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/RewardItem.h"

// Ties an inbox row to its entry by serial: Show fills the template, and the button hands the row
// to the InboxManager, which finds the entry by that number, pays it and destroys the row.
void InboxRewardCollector::Start() {
  if (btnCollect) btnCollect->AddListener([this] { CollectRewardBtnPress(); });
}

void InboxRewardCollector::Show(const IBReward& entry) {
  // Set ahead of the early return below, so a row without item slots can still be collected.
  serial = entry.serial;
  if (txtTitle) GameUtilities::String::ToText(*txtTitle, entry.rewardName);
  if (rewardImg) rewardImg->sprite = entry.rewardSp;
  if (!rewardParent) return;
  const size_t shown = std::min(entry.reward.size(), rewardParent->childCount());
  for (size_t i = 0; i < shown; ++i) {
    const RewardData& item = entry.reward[i];
    GameObject& slot = rewardParent->GetChild(i);
    if (slot.childCount() >= 2) {
      if (Image* picture = slot.GetChild(0).GetComponent<Image>()) picture->sprite = item.rewardSp;
      if (Text* amount = slot.GetChild(1).GetComponent<Text>()) GameUtilities::String::ToText(*amount, RewardItem::AmountText(item));
    }
    // Spare slots are left untouched; a row keeps one entry, so showing it again never has to hide
    // any.
    slot.SetActive(true);
  }
}

void InboxRewardCollector::CollectRewardBtnPress() {
  if (InboxManager::Instance) InboxManager::Instance->CollectThisReward(*this);
}
