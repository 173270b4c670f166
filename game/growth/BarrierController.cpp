// The next-floor block and the barrier: prices, purchases, the countdown, videos, the diamond skip.
#include "game/growth/BarrierController.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/TutorialGuide.h"
#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/PlayerSettings.h"
#include "game/shell/Rating.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

namespace {
constexpr const char* notEnoughDiamond = "Not Enough Diamond";
constexpr const char* notEnoughStamina = "Not Enough Stamina";
constexpr const char* noVideo = "No available video at the moment.";

// Scene parts may be left unset. A null object is skipped here, so Refresh can run on a partly
// wired block.
void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void Show(Text* label, const std::string& text) {
  if (label) GameUtilities::String::ToText(*label, text);
}
// A null object counts as hidden. Handlers that ask this about their block therefore do nothing
// when the scene did not wire it.
bool ActiveSelf(const GameObject* object) { return object && object->activeSelf(); }

StaminaSystem& Stamina() {
  assert(StaminaSystem::Instance && "the game scene carries a stamina meter");
  return *StaminaSystem::Instance;
}
}  // namespace

// Wraps a callback that captures a raw `this`. The weak pointer expires when the controller's
// `life` is destroyed with it, so a late dialog answer or video reward does nothing and does not
// touch the dead object.
template <class F>
auto BarrierController::WhileAlive(F call) {
  return [alive = std::weak_ptr<const bool>(life), call = std::move(call)]() mutable {
    if (alive.lock()) call();
  };
}

void BarrierController::Initialize() {
  hub = &GameManager::Instance();
  assert(config && tutorial && tutorial_1);
  hub->onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
  hub->onIdleCashChange.Subscribe([this](double idleCash) { OnIdleCashChange(idleCash); });
  barrierData = &hub->CurrentRestaurant().barrier;
  // The time away comes off before Refresh, because Refresh may start the countdown, which then
  // begins from the shortened remainder. A remainder of 0 is finished by the countdown's first
  // pass.
  OfflineTimeCalculate();
  Refresh();
  tutorial->BarrierReady(*tutorial_1);
}

int32_t BarrierController::Floors() const { return static_cast<int32_t>(hub->kitchenController.size()); }

const Configuration::Barrier* BarrierController::Entry() const {
  // Integer division maps a whole stretch of floors to one entry. With a step of 5, 5 to 9 floors
  // give index 0 and 10 floors give 1, while 4 floors give -1 and so null.
  const int32_t index = Floors() / config->kitchen.barrierStep - 1;
  if (index < 0 || static_cast<size_t>(index) >= config->barrier.size()) return nullptr;
  return &config->barrier[static_cast<size_t>(index)];
}

double BarrierController::FloorCashPrice() const {
  const int32_t floors = Floors();
  // The cached count starts at -1, which no stack size equals, so the first call asks for the
  // price.
  if (floors != pricedFloors) {
    pricedFloors = floors;
    floorCashPrice = GameProcess::Instance().GetFloorPrice(floors);
  }
  return floorCashPrice;
}

// Not cached like the cash price, because it also depends on the idle cash, which changes between
// floors.
int32_t BarrierController::FloorDiamondPrice(double idleCash) const {
  return GameProcess::Instance().GetFloorPrice(Floors(), idleCash);
}

double BarrierController::BarrierCashPrice() const {
  return FloorCashPrice() / static_cast<double>(config->kitchen.unlockBarrierFactor);
}

// Charges the share of the full diamond price that matches the time left, rounded up. With 900 of
// 3600 seconds left and a full price of 10, the share is 2.5 and the skip costs 3.
int32_t BarrierController::SkipPrice() const {
  const Configuration::Barrier* entry = Entry();
  // Covers a missing entry and keeps a zero duration out of the division below.
  if (!entry || entry->unlockDuration <= 0) return 0;
  const float fraction = static_cast<float>(barrierData->unlockRemaining) / static_cast<float>(entry->unlockDuration);
  return Number::ToInt32(std::ceil(fraction * static_cast<float>(entry->diamondToUnlock)));
}

// A floor count past the barrier (an edited save) still meets the barrier, so none is skipped.
bool BarrierController::NextKitchenOffered() const {
  const int32_t n = Floors();
  // The state is tested as well as the count because ProcessDone raises nextBarrierFloor before
  // the player opens the barrier. With 5 floors and the limit just moved from 5 to 10, the count
  // alone would already offer the sixth floor; Unlocked holds it back until UnlockBarrierFinal.
  return barrierData->state != BarrierState::Unlocked && n < config->kitchen.maxFloor && n < barrierData->nextBarrierFloor;
}

// The entry is part of the condition, so code that has passed this check may dereference Entry().
bool BarrierController::InProcess() const { return barrierData->state == BarrierState::Process && Entry(); }

// A price equal to the wallet is affordable. OnCashChange uses the same comparison, so the
// button's look and the purchase agree at the boundary.
bool BarrierController::Affordable(double price) const { return price <= hub->database->cash; }

// Only equality with the current frame blocks a purchase, so the block lifts by itself on the next
// frame and needs no reset.
bool BarrierController::FrameTaken() const { return lastPurchaseFrame == Time::frameCount(); }
void BarrierController::TakeFrame() { lastPurchaseFrame = Time::frameCount(); }

// Returns void so that a handler can refuse and leave in one statement.
void BarrierController::Refuse(const char* text) {
  if (Notification::instance) Notification::instance->Warning(text);
  if (SoundManager* sound = SoundManager::Find()) sound->Play("Notification");
}

void BarrierController::SaveNow() { DataManager::Instance().SaveDatabase(); }

// Redraws everything from the saved state and the floor count, so it can be called again at any
// time. Before Initialize has set barrierData it does nothing.
void BarrierController::Refresh() {
  if (!barrierData) return;
  const int32_t n = Floors();
  // The block stands where the next floor will go.
  gameObject().localPosition = {0.0f, -hub->floorDistance * static_cast<float>(n), 0.0f};
  const bool nextKitchen = NextKitchenOffered();
  // At maxFloor both flags are false and neither block is shown.
  bool block = n < config->kitchen.maxFloor && !nextKitchen;
  if (block && !Entry()) {
    // The configuration check refuses such a table; should one slip through, show nothing.
    if (!missingEntryLogged)
      Logs::ShowGameError("there is no barrier entry for " + Number::ToText(n) + " floors; the barrier shows nothing");
    missingEntryLogged = true;
    block = false;
  }
  // Both blocks are switched before the wallet handlers are called below, because those handlers
  // read the active flags to decide which button to repaint.
  SetActive(general.barrierEnabled, nextKitchen);
  SetActive(general.barrierDisable, block);
  if (nextKitchen) {
    const double price = FloorCashPrice();
    Show(enable.kitchenPriceCashText, GameUtilities::Currencies::Convert(price));
    // The wallet handlers are called directly with the present amounts, so the buttons are right
    // at once and not only after the next change.
    OnCashChange(hub->database->cash);
    OnIdleCashChange(hub->CurrentRestaurant().idleCash);
    return;
  }
  if (!block) return;
  // Not null here: `block` was cleared above when the entry is missing.
  const Configuration::Barrier& entry = *Entry();
  const BarrierState state = barrierData->state;
  SetActive(locked.lockedContent, state == BarrierState::Locked);
  SetActive(process.processContent, state == BarrierState::Process);
  SetActive(unlocked, state == BarrierState::Unlocked);
  switch (state) {
    case BarrierState::Locked:
      Show(locked.barrierPriceText, GameUtilities::Currencies::Convert(BarrierCashPrice()));
      Show(locked.processTimeText, GameUtilities::DateTime::Convert(entry.unlockDuration));
      OnCashChange(hub->database->cash);
      break;
    case BarrierState::Process:
      Show(process.reduceTimeText, "-" + GameUtilities::DateTime::Convert(entry.reduceProcessTime));
      // Refresh can come again while the countdown runs. Without the flag a second routine would
      // start and take two seconds off for every one that passes.
      if (!processRunning) processing = StartCoroutine(Processing());
      break;
    case BarrierState::Unlocked:
      break;
  }
}

// Repaints only the cash button of the block on show. While the barrier is in process or open
// there is no cash price to judge.
void BarrierController::OnCashChange(double cash) {
  if (ActiveSelf(general.barrierEnabled)) {
    if (enable.unlockCashButton)
      enable.unlockCashButton->sprite = FloorCashPrice() <= cash ? general.buttonEnableSprite : general.buttonDisableSprite;
  } else if (ActiveSelf(general.barrierDisable) && barrierData->state == BarrierState::Locked) {
    if (locked.unlockButtonImage)
      locked.unlockButtonImage->sprite = BarrierCashPrice() <= cash ? general.buttonEnableSprite : general.buttonDisableSprite;
  }
}

void BarrierController::OnIdleCashChange(double idleCash) {
  if (!ActiveSelf(general.barrierEnabled)) return;
  // Without idle cash the diamond offer is hidden, matching UnlockKitchenWithDiamond, which
  // ignores a tap in that case.
  SetActive(enable.unlockButtonDiamond, idleCash > 0);
  if (idleCash > 0) Show(enable.kitchenPriceDiamondText, Number::ToText(FloorDiamondPrice(idleCash)));
}

// Callers have already checked the offer, the wallet and the stamina. They pass one price and zero
// for the other, and it is charged as a negative change. The price is fixed before the call
// because FloorCashPrice follows the floor count, which the purchase changes.
void BarrierController::BuyFloor(double cash, int32_t diamonds) {
  TakeFrame();
  // The stamina spent is written with the floor and the price, in the save's one transaction.
  DataManager::Instance().SaveWith([&] {
    Stamina().DeductStamina();
    hub->UnlockKitchen();
    if (cash > 0) hub->SetCash(-cash);
    if (diamonds > 0) hub->SetDiamond(-diamonds);
  });
}

void BarrierController::UnlockKitchenWithCoin() {
  if (FrameTaken() || !NextKitchenOffered()) return;
  const double price = FloorCashPrice();
  if (!Affordable(price)) return;  // the button's look already says so
  if (!Stamina().CanSpend()) return Refuse(notEnoughStamina);
  BuyFloor(price, 0);
  tutorial->FloorBought(*tutorial_1);
}

// Without confirmation `spend` runs at once, inside the caller's frame. Otherwise the dialog is
// used unchecked, so callers must first make sure that Notification exists.
void BarrierController::SpendDiamonds(std::function<void()> spend, std::string_view text) {
  if (!PlayerSettings::ConfirmDiamondSpending()) return spend();
  Notification::instance->Confirm(std::move(spend), text);
}

void BarrierController::UnlockKitchenWithDiamond() {
  const double idleCash = hub->CurrentRestaurant().idleCash;
  if (FrameTaken() || !NextKitchenOffered() || idleCash <= 0) return;
  const int32_t price = FloorDiamondPrice(idleCash);
  if (hub->database->diamond < price) return Refuse(notEnoughDiamond);
  if (!Stamina().CanSpend()) return Refuse(notEnoughStamina);
  // Tests the same setting as SpendDiamonds, which relies on this check before it opens the
  // dialog. The two must stay in step.
  if (PlayerSettings::ConfirmDiamondSpending() && !Notification::instance)
    return Logs::ShowGameError("a diamond purchase needs the confirm dialog");
  const int32_t floors = Floors();
  const std::string text = "Do you want to unlock kitchen for " +
                           GameUtilities::String::Highlighted(Number::ToText(price) + "diamond and " +
                                                              Number::ToText(Stamina().deductStamina)) +
                           " ?";
  // The frame is not taken before this call: when no confirmation is asked the action runs
  // immediately, and its own FrameTaken check would then drop the purchase. The captured price is
  // the one shown in the text, even if the idle cash has moved since.
  SpendDiamonds(WhileAlive([this, price, floors] {
                  // The offer holds only for the floor it was made for.
                  if (FrameTaken() || !NextKitchenOffered() || Floors() != floors) return;
                  // Diamonds and stamina may have been spent while the dialog was open, so both
                  // are checked again before anything is charged.
                  if (hub->database->diamond < price) return Refuse(notEnoughDiamond);
                  if (!Stamina().CanSpend()) return Refuse(notEnoughStamina);
                  BuyFloor(0, price);
                }),
                text);
}

void BarrierController::StartProcess() {
  if (FrameTaken() || !ActiveSelf(general.barrierDisable) || barrierData->state != BarrierState::Locked) return;
  const Configuration::Barrier* entry = Entry();
  const double price = BarrierCashPrice();
  if (!entry || !Affordable(price)) return;
  TakeFrame();
  hub->SetCash(-price);
  // State and remainder are both set before Refresh, which starts the countdown because of the
  // state; the countdown reads the remainder on its first pass. The save comes last and holds the
  // payment together with the started timer.
  barrierData->state = BarrierState::Process;
  barrierData->unlockRemaining = entry->unlockDuration;
  Refresh();
  SaveNow();
}

Routine BarrierController::Processing() {
  processRunning = true;
  const int32_t floors = Floors();
  // Refresh starts this routine only after finding an entry, so the dereference holds. The copy
  // stays valid across the waits.
  const Configuration::Barrier entry = *Entry();
  while (InProcess() && Floors() == floors) {
    // Read anew on each pass, so seconds removed by a video or by time away show up at the next
    // tick. Starting from 3, the passes show 3, 2 and 1 a second apart, and the fourth finds 0 and
    // finishes.
    const int32_t r = barrierData->unlockRemaining;
    if (r < 1) {
      ProcessDone();
      co_return;
    }
    const float fraction = entry.unlockDuration > 0 ? static_cast<float>(r) / static_cast<float>(entry.unlockDuration) : 0.0f;
    Show(process.remainingText, GameUtilities::DateTime::Convert(r));
    Show(process.diamondText, Number::ToText(Number::ToInt32(std::ceil(fraction * static_cast<float>(entry.diamondToUnlock)))));
    if (process.processFillBar) process.processFillBar->SetFillAmount(fraction);
    if (barrierData->unlockRemaining > 0) --barrierData->unlockRemaining;
    co_await WaitForSeconds{1.0f};
  }
  processRunning = false;
}

// Ends the countdown from outside. A stopped routine does not reach its own last line, so the flag
// is cleared here; left set, it would keep Refresh from starting the next barrier's countdown.
void BarrierController::StopCountdown() {
  if (processing) StopCoroutine(processing);
  processing = {};
  processRunning = false;
}

// Shared end of the countdown, the video and the diamond skip. The state check lets the limit rise
// once per barrier: with a step of 5 it goes from 5 to 10. Saving is left to the caller.
void BarrierController::ProcessDone() {
  if (barrierData->state != BarrierState::Process) return;  // finished once already
  barrierData->state = BarrierState::Unlocked;
  barrierData->unlockRemaining = 0;
  barrierData->nextBarrierFloor += config->kitchen.barrierStep;
  processRunning = false;
  Refresh();
}

void BarrierController::ReduceProcess() {
  if (!InProcess()) return;
  AdsController* ads = AdsController::Instance;
  if (!ads || !ads->GetRewardAvailable()) return Refuse(noVideo);
  const int32_t floors = Floors();
  // The reward is registered before the video is shown and carries the floor count, so it cannot
  // shorten the timer of a later barrier.
  ads->GiveThisReward(WhileAlive([this, floors] { GetRWBarrier(floors); }));
  ads->ShowRewardedVideoAd();
}

void BarrierController::GetRWBarrier(int32_t floorsAtVideo) {
  // Counted before the state check, so a video that ends too late to shorten anything is still
  // tracked.
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "ReduceBarrierProcess");
  // The timer may have run out while the video played: then there is nothing left to shorten.
  if (!InProcess() || Floors() != floorsAtVideo) return;
  const Configuration::Barrier& entry = *Entry();
  // Clamped at zero: with 100 seconds left and a reduction of 1800 the remainder is 0, not
  // negative. The block below then finishes at once instead of waiting for the next tick.
  barrierData->unlockRemaining = std::max(0, barrierData->unlockRemaining - entry.reduceProcessTime);
  Show(process.remainingText, GameUtilities::DateTime::Convert(barrierData->unlockRemaining));
  if (barrierData->unlockRemaining == 0) {
    StopCountdown();
    ProcessDone();
  }
}

void BarrierController::UnlockBarrierWithDiamond() {
  if (FrameTaken() || !InProcess()) return;
  const int32_t price = SkipPrice();
  if (hub->database->diamond < price) return Refuse(notEnoughDiamond);
  if (PlayerSettings::ConfirmDiamondSpending() && !Notification::instance)
    return Logs::ShowGameError("a diamond skip needs the confirm dialog");
  const int32_t floors = Floors();
  const std::string text =
      "Do you want to remove barrier for " + GameUtilities::String::Highlighted(Number::ToText(price)) + " diamond?";
  SpendDiamonds(WhileAlive([this, price, floors] {
                  if (FrameTaken() || !InProcess() || Floors() != floors) return;
                  // The price fell while the dialog was open: the lower one is paid.
                  const int32_t now = std::min(price, SkipPrice());
                  if (hub->database->diamond < now) return Refuse(notEnoughDiamond);
                  TakeFrame();
                  hub->SetDiamond(-now);
                  // The suspended countdown is stopped before the barrier is finished, and the
                  // save follows both, so payment and open barrier are written together.
                  StopCountdown();
                  ProcessDone();
                  SaveNow();
                }),
                text);
}

// The player's tap on the open barrier. Locked now stands for the next barrier; as the limit has
// already been raised, Refresh offers the next floor, unless maxFloor is reached.
void BarrierController::UnlockBarrierFinal() {
  if (barrierData->state != BarrierState::Unlocked) return;
  barrierData->state = BarrierState::Locked;
  // Refresh returns early when it offers a floor and does not update the barrier's contents, so
  // the open look is switched off here.
  SetActive(unlocked, false);
  Refresh();
  // ProcessDone has already added one step, so this holds for the barrier that stood at the first
  // step: with a step of 5, the one at 5 floors, when the limit reads 10.
  if (barrierData->nextBarrierFloor == 2 * config->kitchen.barrierStep && rating) rating->Show(true);
  SaveNow();
}

void BarrierController::OfflineTimeCalculate() {
  if (barrierData->state != BarrierState::Process) return;
  const int32_t away = GameUtilities::DateTime::Offline(hub->CurrentRestaurant().dateTime);
  if (away <= 0) return;  // a stamp ahead (from an earlier build) never lengthens the wait
  // Compared before subtracting, so the remainder stops at zero: 300 seconds left becomes 200
  // after 100 away and 0 after 500. The state stays Process, and the countdown does the finishing.
  barrierData->unlockRemaining = away < barrierData->unlockRemaining ? barrierData->unlockRemaining - away : 0;
}

void BarrierController::OnApplicationPause(bool paused) {
  // Only on return to the game, and only once Initialize has set the record. A running countdown
  // picks up the new remainder on its next pass.
  if (!paused && barrierData) OfflineTimeCalculate();
}
