// The shop's labels, its two kinds of purchase and their one confirmation step.
#include "game/shop/ShopManager.h"

#include <cassert>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Time.h"
#include "game/boosts/Inventory.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/CoinItemPool.h"
#include "game/production/GameManager.h"
#include "game/shell/Notification.h"
#include "game/shell/PanelDisplay.h"
#include "game/shell/PlayerSettings.h"
#include "game/shell/SoundManager.h"

namespace {
std::string Priced(int32_t price) { return GameUtilities::String::Highlighted(Number::ToText(price)) + " diamond ?"; }

void Show(Text* label, const std::string& text) {
  if (label) GameUtilities::String::ToText(*label, text);
}
}  // namespace

void ShopManager::Start() {
  assert(gameManager && coinItemPool && coinTargetLabel && targetPopup);
  LoadDefaultBoostProductPrice();
  LoadDefaultCoinProductPrice();
}

void ShopManager::LoadDefaultCoinProductPrice() {
  const double unit = GetInstantCash();
  // Stops at the shorter list, so an offer without labels is skipped. With a unit of 200, an offer
  // of value 5 shows the text for 1000.
  for (size_t i = 0; i < coinProduct.size() && i < coinLabels.size(); ++i) {
    Show(coinLabels[i].valueLabel, GameUtilities::Currencies::Convert(unit * coinProduct[i].value));
    Show(coinLabels[i].priceLabel, Number::ToText(coinProduct[i].price));
  }
}

void ShopManager::LoadDefaultBoostProductPrice() {
  for (size_t i = 0; i < boostProduct.size() && i < boostLabels.size(); ++i) {
    Show(boostLabels[i].valueLabel, GameUtilities::String::Signed(GameUtilities::DateTime::Convert(boostProduct[i].time)));
    Show(boostLabels[i].priceLabel, Number::ToText(boostProduct[i].price));
  }
}

double ShopManager::GetInstantCash() const {
  // Worked out afresh on each call, so the cash paid can differ from the amount shown in the row
  // if the idle income changed in between.
  return GameProcess::Instance().GetInstantCash(gameManager->CurrentRestaurant().idleCash);
}

void ShopManager::BuyCoin(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= coinProduct.size()) return;
  // A copy, because the confirmed action may run long after this call returns and must keep the
  // price and value the player was shown.
  const CoinProduct offer = coinProduct[static_cast<size_t>(index)];
  Purchase(offer.price, "Do you want to buy this item or " + Priced(offer.price), [this, offer] {
    // The unit as it is when the purchase is made. The cash is in the wallet (and in this save) at
    // once; the coins carry nothing, they only show it arriving.
    gameManager->SetCash(Number::RoundHalfEven(GetInstantCash() * offer.value));
    coinItemPool->Pool(*coinTargetLabel, 0);
  });
}

void ShopManager::BuyBoost(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= boostProduct.size()) return;
  const BoostProduct offer = boostProduct[static_cast<size_t>(index)];
  Purchase(offer.price, "Do you want to buy this item for " + Priced(offer.price), [offer] {
    Item item;
    item.duration = offer.time;
    item.effective = offer.value;
    item.itemCount = 1;
    Inventory::Instance().Add(item);
  });
}

void ShopManager::Purchase(int32_t price, const std::string& text, std::function<void()> give) {
  // Checked before the dialog opens, so the player is not asked to confirm a purchase the wallet
  // cannot pay for. A balance equal to the price is enough.
  if (gameManager->database->diamond < price) return Refuse();
  // The dialog holds the action and can outlast this component. The action keeps only a weak
  // reference, which expires with the shop.
  std::weak_ptr<const bool> alive = life;
  auto buy = [this, alive, price, give = std::move(give)] {
    // The life check must come first, since FrameTaken already reads a member. A second purchase
    // in the same frame is dropped without a notice.
    if (alive.expired() || FrameTaken()) return;
    // Another purchase may have spent the diamonds since the dialog opened.
    if (gameManager->database->diamond < price) return Refuse();
    // Marked before the goods are handed over, so a purchase set off during that step finds the
    // frame taken.
    lastPurchaseFrame = Time::frameCount();
    // Payment and goods share one SaveWith call, so neither is saved in a step of its own.
    // SetDiamond is given the change, not the new balance: a price of 50 passes -50.
    DataManager::Instance().SaveWith([&] {
      gameManager->SetDiamond(-price);
      give();
    });
    SoundManager::Instance().Play("Purchased");
  };
  // The player may have turned the confirmations off in the settings.
  if (!PlayerSettings::ConfirmDiamondSpending()) return buy();
  // Without a dialog nobody can agree, so nothing is spent.
  if (!Notification::instance) return Logs::ShowGameError("a diamond purchase needs the confirm dialog");
  Notification::instance->Confirm(std::move(buy), text);
}

void ShopManager::Refuse() {
  if (Notification::instance) Notification::instance->Warning(notEnoughDiamond);
  SoundManager::Instance().Play("Notification");
}

// The field starts at -1, so a frame count of 0 or more does not block the first purchase.
bool ShopManager::FrameTaken() const { return lastPurchaseFrame == Time::frameCount(); }

void ShopManager::ShowPopup(bool value) {
  // Only the cash rows are refreshed, as they depend on the current idle income; the boost rows
  // come from fixed offer data and are filled in Start.
  if (value) LoadDefaultCoinProductPrice();
  ShowPanel(targetPopup, value);
}
