// The offline earnings: the amount of an absence, the panel with its recap, collecting and doubling.
#include "game/growth/OfflinePopup.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/ui/Text.h"
#include "game/boosts/BoostManager.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/production/CoinItemPool.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/Tracking.h"

namespace {
// The short duration text with a space between its two units: "9h 12m", "2h", "16m 40s".
std::string Spaced(int32_t seconds) {
  std::string text = GameUtilities::DateTime::Convert(seconds);
  const size_t unit = text.find_first_not_of("-0123456789");
  if (unit != std::string::npos && unit + 1 < text.size()) text.insert(unit + 1, " ");
  return text;
}

// Shows `content` on `line`, or hides the line when there is nothing to say.
void Line(Text* line, const std::string& content) {
  if (!line) return;
  GameUtilities::String::ToText(*line, content);
  line->gameObject().SetActive(!content.empty());
}

std::string Times(int64_t factor) { return "x" + Number::ToText(factor); }
}  // namespace

void OfflinePopup::Start() {
  assert(config && coinItemPool && targetCoinLabel && boostManager && popup);
  restaurant = &DataManager::Instance().database->Current();
  // A damaged save must not pay a negative or endless amount.
  if (!(restaurant->offlineCashGain >= 0) || !std::isfinite(restaurant->offlineCashGain)) {
    Logs::ShowGameError("the saved offline earnings of " + Number::ToText(restaurant->offlineCashGain) + " are dropped");
    restaurant->offlineCashGain = 0;
  }
  Show();
}

void OfflinePopup::OnApplicationPause(bool paused) {
  if (!paused && restaurant) Show();
}

double OfflinePopup::offlineCashGain() const { return restaurant ? restaurant->offlineCashGain : 0; }

void OfflinePopup::Show() {
  assert(boostManager->boostData && "the hub initialises the boosts before the panel starts");
  // The boosts first: what ran out while away multiplies nothing of this absence.
  boostManager->OfflineTimeCalculate();
  const BoostManager::Absence& absence = boostManager->lastAbsence;
  const double earlier = restaurant->offlineCashGain;
  const double rate = restaurant->idleCash;
  const auto& general = config->general;
  const bool fresh = absence.number != countedAbsence;
  countedAbsence = absence.number;
  if (fresh && absence.seconds > 0 && rate > 0 && absence.seconds >= general.minOfflineTime) {
    const int32_t counted = std::min(absence.seconds, general.maxOfflineTime);
    const BoostData& boost = restaurant->boost;
    int64_t items = 0;
    for (const auto& running : boost.boosts) items += running->effective;
    if (items == 0) items = 1;
    const bool ad = boost.boostRemaining != 0;
    const double gain = rate * counted * config->boost.offlineBoostEffective * static_cast<double>(items) *
                        (ad ? config->boost.boostIncomeEffective : 1);
    if (std::isfinite(gain) && gain > 0) {
      restaurant->offlineCashGain += gain;
      Recap(earlier, absence.seconds, counted, rate, items, ad);
    }
  }
  if (!(restaurant->offlineCashGain > 0)) return;
  if (restaurant->offlineCashGain == earlier && !popup->activeSelf()) Recap(earlier, 0, 0, 0, 1, false);
  GameUtilities::String::ToText(*offlineCash, GameUtilities::Currencies::Convert(restaurant->offlineCashGain));
  GameUtilities::String::ToText(*rewardedCash, GameUtilities::Currencies::Convert(2 * restaurant->offlineCashGain));
  popup->SetActive(true);
}

// The lines of one paid absence (`away` 0: none, only what was waiting from before).
void OfflinePopup::Recap(double earlier, int32_t away, int32_t counted, double rate, int64_t items, bool ad) {
  std::string awayText, rateText, factors, ranOut;
  if (away > 0) {
    awayText = "Away " + Spaced(away);
    if (counted < away) awayText += ", paid for " + Spaced(counted);
    rateText = "Idle income " + GameUtilities::Currencies::Convert(rate) + "/s";
    factors = "Offline " + Times(config->boost.offlineBoostEffective);
    if (!restaurant->boost.boosts.empty()) factors += ", items " + Times(items);
    if (ad) factors += ", ad boost " + Times(config->boost.boostIncomeEffective);
    const BoostManager::Absence& absence = boostManager->lastAbsence;
    for (const int32_t value : absence.itemsRanOut) ranOut += (ranOut.empty() ? "" : ", ") + std::string("item ") + Times(value);
    if (absence.adRanOut) ranOut += (ranOut.empty() ? "" : ", ") + std::string("ad boost");
    if (!ranOut.empty()) ranOut = "Ran out while away: " + ranOut;
  }
  Line(awayLine, awayText);
  Line(rateLine, rateText);
  Line(factorsLine, factors);
  Line(ranOutLine, ranOut);
  Line(earlierLine, earlier > 0 ? "Waiting from before: " + GameUtilities::Currencies::Convert(earlier) : "");
}

void OfflinePopup::DoubleReward() {
  RewardedVideo::Offer(life, [this] { GetRWDoubleCoin(); });
}

// A reward that arrives once the amount was collected (or the panel closed) pays nothing more.
void OfflinePopup::GetRWDoubleCoin() {
  if (!popup->activeSelf() || !(restaurant->offlineCashGain > 0)) return;
  Close(2);
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "DoubleOfflineCoin");
}

void OfflinePopup::Close(int32_t factor) {
  const double amount = restaurant->offlineCashGain * factor;
  restaurant->offlineCashGain = 0;  // first, so that nothing pays it again
  popup->SetActive(false);
  if (amount > 0) coinItemPool->Pool(*targetCoinLabel, amount);
}
