// The row of each reward kind, and the operations that read it.
#include "game/rewards/RewardKinds.h"

#include <array>
#include <cassert>
#include <cmath>

#include "engine/Number.h"
#include "game/data/GameUtilities.h"
#include "game/data/RewardTablesLoader.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/GameManager.h"
#include "game/rewards/RewardCash.h"

namespace {

// Shares its name with the Number that owns ToText. Lookup before "::" ignores functions, so the
// call still reaches the engine's one, while the rows below get this function.
std::string Number(const RewardData& reward) { return Number::ToText(reward.rewardAmount); }
std::string Money(const RewardData& reward) { return GameUtilities::Currencies::Convert(RewardCash::Now(reward)); }
// A hero card's amount is the hero's id, not a quantity, so it is not shown.
std::string OneCard(const RewardData&) { return "1"; }

// Stands in the rows whose title names nothing, so InboxTitle can call the subject without testing
// for null.
std::string Nothing(int32_t) { return ""; }
// Gives "" for a kind outside the table; the test comes before the cast, as a negative number
// would turn into a huge index.
std::string ChestWord(int32_t kind) {
  static constexpr std::array<const char*, chestKinds> words{"BROZE", "SILVER", "GOLD", "DIAMOND", "LEGENDARY"};
  return kind >= 0 && kind < chestKinds ? words[static_cast<size_t>(kind)] : "";
}
// The id is the reward's amount. Without a hero manager the name is empty and the title goes
// without it.
std::string HeroName(int32_t id) { return HeroCardManager::Instance ? HeroCardManager::Instance->GetHeroNameById(id) : ""; }

void PayDiamonds(const RewardData& reward) { GameManager::Instance().SetDiamond(reward.rewardAmount); }
void PayCash(const RewardData& reward) { GameManager::Instance().SetCash(RewardCash::Now(reward)); }
void PayStamina(const RewardData& reward) {
  if (StaminaSystem::Instance) StaminaSystem::Instance->SetStamina(reward.rewardAmount);
}
// Lets Grant call every row's function without a null test.
void PayNothing(const RewardData&) {}
void PayHeroCard(const RewardData& reward) {
  if (HeroCardManager::Instance) HeroCardManager::Instance->CardRewarded(reward.rewardAmount);
}

// In the order of RewardType's numbers.
constexpr RewardKind kinds[] = {
    {.counted = true, .amountText = Number, .subject = Nothing, .grant = PayDiamonds},                          // Daimond
    {.counted = true, .growsWithIncome = true, .amountText = Money, .subject = Nothing, .grant = PayCash},      // Coin
    {.counted = true, .amountText = Number, .subject = Nothing, .grant = PayStamina},                           // Stamina
    {.leastAmount = 0,                                                                                          // Chest
     .mostAmount = chestKinds - 1,
     .amountRule = "must be a chest kind (0 Bronze .. 4 Legendary)",
     .refusedInChest = "is a chest inside a chest, which would pay nothing",
     .amountText = Number,
     .subject = ChestWord,
     .grant = PayNothing},
    {.leastAmount = 0, .amountRule = "must be a hero id (0 or more)", .amountText = OneCard, .subject = HeroName,  // HeroCard
     .grant = PayHeroCard},
};
// Catches a kind added without its row, but not rows in the wrong order: Of indexes by the enum's
// number, so the order has to be kept by hand.
static_assert(std::size(kinds) == std::size(StoredEnum<RewardType>::names), "one row per reward kind");

constexpr const char* claimed = "REWARD IS CLAIM YOU CAN COLLECT REWARD NOW";

}  // namespace

const RewardKind& RewardKinds::Of(RewardType type) {
  // A negative number becomes a huge unsigned one, so the single comparison below covers both ends
  // of the range.
  const auto index = static_cast<size_t>(type);
  assert(index < std::size(kinds) && "the readers accept only the stored reward kinds");
  return kinds[index];
}

std::string RewardKinds::BrokenRule(const RewardData& reward, const std::string& path, bool insideChest) {
  // Has to come before Of, which asserts that the kind is known.
  if (static_cast<size_t>(reward.rewardType) >= std::size(kinds)) return path + ".rewardType is unknown";
  const RewardKind& kind = Of(reward.rewardType);
  if (reward.cashMinutes) {
    if (!kind.growsWithIncome) return path + ".cashMinutes is for cash rewards only (rewardType 1)";
    const double minutes = *reward.cashMinutes;
    // The finite test is needed for NaN, which would pass both this lower comparison and the upper
    // one below.
    if (!std::isfinite(minutes) || minutes <= 0) return path + ".cashMinutes must be a finite number of minutes above 0";
    if (minutes > RewardTablesLoader::maxCashMinutes)
      return path + ".cashMinutes must be at most " + std::to_string(RewardTablesLoader::maxCashMinutes) +
             " minutes (a week of income)";
  }
  // Tested before the amount, so a chest inside a chest is refused for that reason even when its
  // kind is out of range too.
  if (insideChest && kind.refusedInChest) return path + " " + kind.refusedInChest;
  // Both ends are allowed: chest kind 4 passes and 5 is refused. Cash stated in minutes comes
  // through here as well, so it still needs an amount of at least 1.
  if (reward.rewardAmount < kind.leastAmount || reward.rewardAmount > kind.mostAmount)
    return path + ".rewardAmount " + kind.amountRule;
  return {};
}

std::string RewardKinds::AmountText(const RewardData& reward) { return Of(reward.rewardType).amountText(reward); }

std::string RewardKinds::GainText(const RewardData& reward) { return GameUtilities::String::Signed(AmountText(reward)); }

std::string RewardKinds::InboxTitle(std::string_view source, const RewardData& reward) {
  std::string title(source);
  // The subject gets only the amount, which is the chest's kind or the hero's id in the rows that
  // name something. Empty parts add no space: "Daily" and hero "Lin" give "Daily Lin REWARD ...",
  // an empty source and kind 2 give "GOLD REWARD ...".
  for (const std::string& part : {Of(reward.rewardType).subject(reward.rewardAmount), std::string(claimed)}) {
    if (part.empty()) continue;
    if (!title.empty()) title += ' ';
    title += part;
  }
  return title;
}

void RewardKinds::Grant(const RewardData& reward) { Of(reward.rewardType).grant(reward); }
