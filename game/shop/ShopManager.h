// The diamond shop: instant cash (a multiple of the current idle income) and boost items for the
// inventory, each offer bought for diamonds after a confirmation. The offers come from the shop
// table; their labels are the scene's.
//
// A purchase is checked again when its confirmation runs (the wallet may have changed while the
// dialog was up), takes the diamonds in the same step as it hands the goods over, buys at most once
// per frame, and is saved at once in one transaction. Instant cash goes into the wallet in that step;
// the flying coins only show it, so a crash right after the purchase cannot lose the cash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/data/RewardTables.h"

class CoinItemPool;
class GameManager;
class GameObject;
class Text;

class ShopManager : public Component {
 public:
  static constexpr const char* notEnoughDiamond = "Not Enough Diamond";

  // The two labels of one offer's row.
  struct OfferLabels {
    Text* valueLabel = nullptr;  // the cash amount, or the boost's time
    Text* priceLabel = nullptr;
  };

  // Scene.
  std::vector<CoinProduct> coinProduct;
  std::vector<BoostProduct> boostProduct;
  std::vector<OfferLabels> coinLabels;   // one per coinProduct entry
  std::vector<OfferLabels> boostLabels;  // one per boostProduct entry
  GameObject* targetPopup = nullptr;     // the panel
  GameManager* gameManager = nullptr;
  CoinItemPool* coinItemPool = nullptr;
  GameObject* coinTargetLabel = nullptr;  // the wallet's cash label, where the coins fly

  // The instant-cash rows: the short money text of GetInstantCash() × value, and the price.
  void LoadDefaultCoinProductPrice();
  // The boost rows: "+" and the short duration text of the time, and the price.
  void LoadDefaultBoostProductPrice();
  // One unit of instant cash now: GameProcess::GetInstantCash of the current restaurant's idle income.
  double GetInstantCash() const;
  // The offers' buttons, by index in their list; an index outside the list is ignored.
  void BuyCoin(int32_t index);
  void BuyBoost(int32_t index);
  // Opens ("Popup", the instant-cash amounts refreshed) or closes the panel.
  void ShowPopup(bool value);

 protected:
  void Start() override;

 private:
  // The one step every diamond purchase goes through: refuses with "Not Enough Diamond" when the
  // wallet is short, else asks for confirmation with `text`; the confirmation checks the wallet and
  // the frame again, then takes `price` diamonds and runs `give` in one saved step, and plays
  // "Purchased".
  void Purchase(int32_t price, const std::string& text, std::function<void()> give);
  void Refuse();
  bool FrameTaken() const;

  int64_t lastPurchaseFrame = -1;
  // Confirmations outlive a tap; they act only while this is alive.
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
