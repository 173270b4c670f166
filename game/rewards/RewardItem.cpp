// A reward's shown amount, inbox title and payment, read from its kind's row.
#include "game/rewards/RewardItem.h"

#include <array>

#include "engine/Number.h"
#include "game/data/GameUtilities.h"
#include "game/data/RewardKinds.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/GameManager.h"
#include "game/rewards/RewardCash.h"

namespace {

constexpr const char* claimed = "REWARD IS CLAIM YOU CAN COLLECT REWARD NOW";

// The range is tested before the cast, so a negative or too large kind gives an empty word instead
// of reading past the table: 2 gives "GOLD", -1 gives "". The array is sized by chestKinds, so a
// new kind needs its word here or its entry stays a null pointer.
std::string ChestWord(int32_t kind) {
  static constexpr std::array<const char*, chestKinds> words{"BROZE", "SILVER", "GOLD", "DIAMOND", "LEGENDARY"};
  return kind >= 0 && kind < chestKinds ? words[static_cast<size_t>(kind)] : "";
}

// What the title names for `reward`, empty for nothing.
std::string Subject(const RewardData& reward) {
  switch (RewardKinds::Of(reward.rewardType).named) {
    case RewardKind::Named::Nothing: return "";
    case RewardKind::Named::ChestKind: return ChestWord(reward.rewardAmount);
    case RewardKind::Named::Hero:
      // Without a hero manager the name is empty, and InboxTitle then leaves the subject out.
      return HeroCardManager::Instance ? HeroCardManager::Instance->GetHeroNameById(reward.rewardAmount) : "";
  }
  return "";
}

}  // namespace

std::string RewardItem::AmountText(const RewardData& reward) {
  switch (RewardKinds::Of(reward.rewardType).shown) {
    case RewardKind::Shown::Count: return Number::ToText(reward.rewardAmount);
    // Worked out by the same call that Grant pays from, so both follow the income at the moment
    // they run.
    case RewardKind::Shown::Money: return GameUtilities::Currencies::Convert(RewardCash::Now(reward));
    case RewardKind::Shown::OneCard: return "1";
  }
  return "";
}

std::string RewardItem::GainText(const RewardData& reward) { return GameUtilities::String::Signed(AmountText(reward)); }

std::string RewardItem::InboxTitle(std::string_view source, const RewardData& reward) {
  std::string title(source);
  // Joins the non-empty parts with single spaces. An empty source with a GOLD chest starts at
  // "GOLD" with no leading space; "Daily" with no subject goes straight on to the claim text.
  for (const std::string& part : {Subject(reward), std::string(claimed)}) {
    if (part.empty()) continue;
    if (!title.empty()) title += ' ';
    title += part;
  }
  return title;
}

void RewardItem::Grant(const RewardData& reward) {
  switch (RewardKinds::Of(reward.rewardType).paidTo) {
    case RewardKind::PaidTo::Nobody: return;
    case RewardKind::PaidTo::Diamonds: GameManager::Instance().SetDiamond(reward.rewardAmount); return;
    case RewardKind::PaidTo::Cash: GameManager::Instance().SetCash(RewardCash::Now(reward)); return;
    case RewardKind::PaidTo::Stamina:
      // With no stamina meter present nothing is paid, and the caller gets no sign of it.
      if (StaminaSystem::Instance) StaminaSystem::Instance->SetStamina(reward.rewardAmount);
      return;
    case RewardKind::PaidTo::Heroes:
      if (HeroCardManager::Instance) HeroCardManager::Instance->CardRewarded(reward.rewardAmount);
      return;
  }
}
