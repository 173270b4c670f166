// The boost queue: the multiplier, the once-per-second countdown, time away and the boost panel.
#include "game/boosts/BoostManager.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/shell/PanelDisplay.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/Tracking.h"

namespace {
// A label the scene leaves unset is skipped, so the boosts count down the same with or without it
// on screen.
void Show(Text* label, std::string_view text) {
  if (label) GameUtilities::String::ToText(*label, text);
}
void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void Track(std::string_view position, std::string_view action) {
  if (Tracking::instance) Tracking::instance->UI_Interaction(position, action);
}
std::string Times(int64_t factor) { return "x" + Number::ToText(factor); }
}  // namespace

// Clears the static pointer only if it still names this component, so a destroyed second copy
// cannot unregister the first.
BoostManager::~BoostManager() { ForgetInstance(instance, *this); }

void BoostManager::Awake() { RegisterInstance(instance, *this); }

void BoostManager::Initialize() {
  assert(configuration);
  restaurant = &DataManager::Instance().database->Current();
  boostData = &restaurant->boost;
  // The saved record is cleaned before any arithmetic, because the steps below subtract from the
  // times and add up the values without checking them again.
  ClampSaved();
  // Time away comes off before the multiplier is computed; otherwise a boost that ended during the
  // absence would still count and start a countdown.
  OfflineTimeCalculate();
  TotalEffectiveCompute();
  AdBoostPopupDisplay();
}

// A save may come from an older build or a damaged file: nothing in it may give a negative or endless
// multiplier, or a countdown that never ends.
void BoostManager::ClampSaved() {
  const int32_t cap = configuration->boost.boostIncomeMaxDuration;
  int32_t& ad = boostData->boostRemaining;
  if (ad < 0 || ad > cap) {
    Logs::ShowGameError("the saved ad boost had " + Number::ToText(ad) + " s left; clamped to 0.." + Number::ToText(cap));
    ad = std::clamp(ad, 0, cap);
  }
  // Goes before the clamping loop, which only lowers a value: a zero or negative one would pass
  // through it and reduce the sum of the item boosts.
  std::erase_if(boostData->boosts, [](const std::unique_ptr<Boost>& boost) {
    if (boost->effective > 0 && boost->duration > 0) return false;
    Logs::ShowGameError("a saved item boost with value " + Number::ToText(boost->effective) + " and duration " +
                        Number::ToText(boost->duration) + " s is dropped");
    return true;
  });
  for (auto& boost : boostData->boosts) {
    if (boost->effective > maxItemEffective) {
      Logs::ShowGameError("a saved item boost's value " + Number::ToText(boost->effective) + " is clamped to " +
                          Number::ToText(maxItemEffective));
      boost->effective = maxItemEffective;
    }
    if (boost->remaining < 0 || boost->remaining > maxItemRemaining) {
      Logs::ShowGameError("a saved item boost had " + Number::ToText(boost->remaining) + " s left; clamped to 0.." +
                          Number::ToText(maxItemRemaining));
      boost->remaining = std::clamp(boost->remaining, 0, maxItemRemaining);
    }
  }
  // Also removes the boosts whose negative time was just clamped to 0. TotalEffectiveCompute adds
  // every listed value without looking at its time, so an ended boost left here would still pay.
  std::erase_if(boostData->boosts, [](const std::unique_ptr<Boost>& boost) { return boost->remaining <= 0; });
}

void BoostManager::OnApplicationPause(bool paused) {
  if (paused) {
    // A pause only re-arms the flag; the time is taken off at the resume, when its length is
    // known.
    absenceTaken = false;
    return;
  }
  // With the flag still unset, Initialize takes this absence off itself.
  if (!boostData) return;  // not started yet
  OfflineTimeCalculate();
  // A countdown already running reads totalRemaining at every step, so it goes on from the new
  // value without a second routine.
  TotalEffectiveCompute();
}

void BoostManager::OfflineTimeCalculate() {
  if (absenceTaken || !boostData) return;
  absenceTaken = true;
  const int32_t away = GameUtilities::DateTime::Offline(restaurant->dateTime);
  // A fresh record each time, so nothing from the previous absence stays in it. The number rises
  // even when no time is taken off.
  lastAbsence = {lastAbsence.number + 1, away, {}, false};
  if (away <= 0) return;
  int32_t& ad = boostData->boostRemaining;
  // Tested before the subtraction, which would hide whether the ad boost was running at all. With
  // 100 s left, 100 s away ends it and 99 s away leaves 1 s.
  if (ad > 0 && ad <= away) lastAbsence.adRanOut = true;
  ad = ad > away ? ad - away : 0;
  for (auto& boost : boostData->boosts) {
    if (away < boost->remaining) {
      boost->remaining -= away;
    } else {
      boost->remaining = 0;
      lastAbsence.itemsRanOut.push_back(boost->effective);
    }
  }
  std::erase_if(boostData->boosts, [](const std::unique_ptr<Boost>& boost) { return boost->remaining <= 0; });
}

void BoostManager::TotalEffectiveCompute() {
  assert(configuration && boostData);
  const auto& tuning = configuration->boost;
  int64_t items = 0;
  for (const auto& boost : boostData->boosts) items += boost->effective;
  // Without item boosts the sum is 0, which would wipe out the whole product; 1 leaves the other
  // factors as they are.
  if (items == 0) items = 1;

  // Slot i shows boost i and spare slots are hidden. Boosts beyond the last slot get no picture
  // but still count in the sum above.
  for (size_t i = 0; i < boostItem.size(); ++i) {
    const bool shown = i < boostData->boosts.size();
    boostItem[i]->SetActive(shown);
    if (!shown || boostItem[i]->childCount() < 2) continue;
    Image* picture = boostItem[i]->GetChild(1).GetComponent<Image>();
    if (!picture) continue;
    const int32_t value = boostData->boosts[i]->effective;
    const auto entry = std::find_if(spriteBoost.begin(), spriteBoost.end(), [value](const SpriteBoost& s) { return s.effective == value; });
    picture->sprite = entry != spriteBoost.end() ? entry->sprite : "";
  }

  const bool adRuns = boostData->boostRemaining > 0;
  const int64_t ad = adRuns ? tuning.boostIncomeEffective : 1;
  if (boostBorder) boostBorder->SetEnabled(adRuns);
  SetActive(boostVFX, adRuns);
  // Item values add up, then multiply with the other factors: online 1, items 2 and 3 and an ad
  // factor of 2 give 1 * (2 + 3) * 2 = 10. The product is 64-bit, so it is clamped before it is
  // narrowed.
  const int64_t product = tuning.onlineBoostEffective * items * ad;
  totalEffective = static_cast<int32_t>(std::clamp<int64_t>(product, 0, std::numeric_limits<int32_t>::max()));
  SetActive(mainScreenEffectiveGroup, totalEffective > 1);
  Show(inventoryEffective, Times(totalEffective));
  Show(mainScreenEffective, Times(totalEffective));

  // The countdown shows the boost that ends first; with only the ad boost running, the ad boost's own
  // time, so a video's time shows at once.
  totalRemaining = adRuns ? boostData->boostRemaining : 0;
  // Zero means no time chosen yet, so the first running item is taken even without an ad boost.
  // With the ad at 50 s and items at 20 s and 90 s, the result is 20.
  for (const auto& boost : boostData->boosts)
    if (boost->remaining > 0 && (totalRemaining == 0 || boost->remaining < totalRemaining)) totalRemaining = boost->remaining;
  ShowRemaining();
  if (totalRemaining > 0 && !boosting) StartCoroutine(Boosting());
  SetActive(enablePanel, true);
}

void BoostManager::ShowRemaining() {
  if (totalRemaining == 0) {
    Show(mainScreenRemaining, "BOOST");
    Show(inventoryRemaining, "Unlimited");
    return;
  }
  ShowCountdown();
}

// The countdown's own step shows its last second as "0s" until the boost ends a second later.
void BoostManager::ShowCountdown() {
  const std::string left = GameUtilities::DateTime::Convert(totalRemaining);
  Show(mainScreenRemaining, left);
  Show(inventoryRemaining, left);
}

// Takes each second off first and then waits it out. With items of 2 s and 5 s, two steps leave 0
// and 3; after the second wait the ended one is erased, the recompute sets totalRemaining to 3,
// and the same loop carries on.
Routine BoostManager::Boosting() {
  boosting = true;
  while (totalRemaining >= 1) {
    if (boostData->boostRemaining > 0) --boostData->boostRemaining;
    for (auto& boost : boostData->boosts)
      if (boost->remaining > 0) --boost->remaining;
    --totalRemaining;
    AdBoostPopupDisplay();
    ShowCountdown();
    co_await waitForSeconds;
    // Checked after the wait, since a resume, a new item or a video reward may have set
    // totalRemaining anew meanwhile.
    if (totalRemaining <= 0) {
      std::erase_if(boostData->boosts, [](const std::unique_ptr<Boost>& boost) { return boost->remaining <= 0; });
      TotalEffectiveCompute();  // the next countdown; no second routine, `boosting` is still set
    }
  }
  boosting = false;
}

void BoostManager::AddBoostItem(const Boost& boost) {
  if (boost.effective <= 0 || boost.duration <= 0 || boost.remaining <= 0) {
    Logs::ShowGameError("an item boost with value " + Number::ToText(boost.effective) + " and " +
                        Number::ToText(boost.remaining) + " s is refused");
    return;
  }
  auto& boosts = boostData->boosts;
  // Matches on the value alone, so the same value with another duration lengthens the running
  // boost: 600 s left plus 1800 s gives 2400 s, not a doubled multiplier.
  const auto same = std::find_if(boosts.begin(), boosts.end(), [&](const auto& running) { return running->effective == boost.effective; });
  if (same != boosts.end())
    (*same)->remaining = static_cast<int32_t>(std::min<int64_t>(int64_t{(*same)->remaining} + boost.remaining, maxItemRemaining));
  else
    boosts.push_back(std::make_unique<Boost>(boost));
  TotalEffectiveCompute();
}

void BoostManager::WatchAdBoost() {
  if (RewardedVideo::Offer(life, [this] { GetRWBoost(); })) Track("BoostPopup", "WatchAdsBoost");
}

void BoostManager::GetRWBoost() {
  const auto& tuning = configuration->boost;
  int32_t& ad = boostData->boostRemaining;
  // Summed in 64 bits, then capped. With a cap of 7200 s and 1800 s per video, 6500 s left becomes
  // 7200 s.
  ad = static_cast<int32_t>(std::min<int64_t>(int64_t{ad} + tuning.boostIncomeDuration, tuning.boostIncomeMaxDuration));
  TotalEffectiveCompute();
  AdBoostPopupDisplay();
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "BoostIncome");
}

void BoostManager::AdBoostPopupDisplay() {
  const auto& tuning = configuration->boost;
  const int32_t ad = boostData->boostRemaining;
  // The gain the cap still allows, matching what GetRWBoost adds: with those numbers 700 s, and 0
  // once the cap is reached.
  const int32_t add = std::max(0, std::min(tuning.boostIncomeMaxDuration - ad, tuning.boostIncomeDuration));
  Show(boostDescription, GameUtilities::String::Highlighted("x" + Number::ToText(tuning.boostIncomeEffective) + " income") +
                             " for additional " + GameUtilities::DateTime::Convert(add));
  // Converted to float so that the fill shares below are not cut to whole numbers by integer
  // division.
  const auto cap = static_cast<float>(tuning.boostIncomeMaxDuration);
  if (nextBoostFill) nextBoostFill->SetFillAmount(static_cast<float>(tuning.boostIncomeDuration + ad) / cap);
  if (currentBoostFill) currentBoostFill->SetFillAmount(static_cast<float>(ad) / cap);
}

void BoostManager::ShowPopup(bool value) {
  if (ShowPanel(targetPopup, value) && !value) Track("BoostPopup", "ClosePopup");
}
