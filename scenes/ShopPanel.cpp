// The shop panel: the wallet at the top, then the instant-cash offers and the boost items, each a row
// with its amount and a price button with a diamond. The two sections scroll together under the
// wallet when there are more offers than the panel holds.
#include "scenes/ShopPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/boosts/Inventory.h"
#include "game/data/Configuration.h"
#include "game/production/CoinItemPool.h"
#include "game/production/GameManager.h"
#include "game/shop/ShopManager.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Label;
using PanelParts::PaperLabel;
using PanelParts::PaperTitle;
using PanelParts::Tappable;

constexpr float rowHeight = 64.0f;
constexpr float rowPitch = 70.0f;    // canvas units between two rows
constexpr float headerPitch = 56.0f;  // from a section's header to its first row

// One offer's row "Offer<index>" at height `y`: its picture, its amount, a "Note" when given, and the
// "Buy" button with a diamond and the price. Returns the row's labels.
ShopManager::OfferLabels Row(Scene& scene, GameObject& section, int index, float y, const std::string& picture,
                             const std::string& note, std::function<void()> buy) {
  GameObject& row = Box(scene, section, "Offer" + std::to_string(index), At(0, y), {440.0f, rowHeight}, "ShopRow");
  Box(scene, row, "Icon", At(-180, 0), {44.0f, 44.0f}, picture);
  ShopManager::OfferLabels labels;
  labels.valueLabel = &PaperLabel(row, "Value", At(-60, 0), 24.0f);
  if (!note.empty()) PaperLabel(row, "Note", At(20, 0), 20.0f, note);
  GameObject& button = Tappable(scene, row, "Buy", At(135, 0), {140.0f, 48.0f}, "button", std::move(buy));
  Box(scene, button, "Diamond", At(-40, 0), {28.0f, 28.0f}, "diamond");
  labels.priceLabel = &PanelParts::Fit(Label(button, "Price", At(15, 0), 22.0f), {80.0f, 48.0f});  // right of the diamond
  return labels;
}

// A section's header label at `y`; returns the height of its first row.
float Header(GameObject& panel, const char* name, const char* title, float y) {
  PaperTitle(panel, name, At(-150, y), 28.0f, title);
  return y - headerPitch;
}

}  // namespace

void BuildShopPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  GameManager& hub = context.hub;
  const Configuration& configuration = context.configuration;
  // The panel's root is "Canvas/Shop" itself: a full-screen dim that blocks what lies under it.
  GameObject& popup = PanelParts::DimmedRoot(scene, context.canvas, Paths::shop.name());

  ShopManager& shop = scene.CreateObject("ShopManager").AddComponent<ShopManager>();
  shop.coinProduct = configuration.shop.coinProduct;
  shop.boostProduct = configuration.shop.boostProduct;
  shop.targetPopup = &popup;
  shop.gameManager = &hub;

  PanelParts::PanelFrame(scene, popup, {480.0f, 760.0f}, "Shop", [&shop] { shop.ShowPopup(false); });
  Box(scene, popup, "CashIcon", At(-190, 285), {32.0f, 32.0f}, "Coin");
  hub.shopScreenCash = &PaperLabel(popup, "Cash", At(-110, 285), 24.0f);
  Box(scene, popup, "DiamondIcon", At(50, 285), {32.0f, 32.0f}, "diamond");
  hub.shopScreenDiamond = &PaperLabel(popup, "Diamond", At(120, 285), 24.0f);
  shop.coinTargetLabel = &hub.shopScreenCash->gameObject();

  GameObject& offers = PanelParts::Child(scene, "Offers", popup);
  GameObject& cash = PanelParts::Child(scene, "CashSection", offers);
  float y = Header(cash, "Title", "Cash", 230);
  for (size_t i = 0; i < shop.coinProduct.size(); ++i, y -= rowPitch) {
    const int index = static_cast<int>(i);
    shop.coinLabels.push_back(Row(scene, cash, index, y, "Coin", "", [&shop, index] { shop.BuyCoin(index); }));
  }
  GameObject& boosts = PanelParts::Child(scene, "BoostsSection", offers);
  y = Header(boosts, "Title", "Boosts", y - 10.0f);
  for (size_t i = 0; i < shop.boostProduct.size(); ++i, y -= rowPitch) {
    const int index = static_cast<int>(i);
    const BoostProduct& offer = shop.boostProduct[i];
    shop.boostLabels.push_back(Row(scene, boosts, index, y, context.inventory.GetItemSprite(offer.value),
                                   "x" + std::to_string(offer.value), [&shop, index] { shop.BuyBoost(index); }));
  }

  PanelParts::ScrollList(scene, offers, 460.0f, 260.0f, -365.0f);

  // The coins of instant cash come from the canvas's one coin pool.
  shop.coinItemPool = scene.Find(Paths::coinPool)->GetComponent<CoinItemPool>();
  PanelParts::OnTap(opener, [&shop] { shop.ShowPopup(true); });
}
