// The free-diamond button, its badge and its panel.
#include "scenes/FreeDiamondPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/growth/GetFreeCoin.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/PlacedLabel.h"

namespace {

using PanelParts::At;
using PanelParts::Box;

void OnTap(GameObject& object, std::function<void()> action) { object.AddComponent<Button>().AddListener(std::move(action)); }

}  // namespace

GetFreeCoin& BuildFreeDiamondPanel(Scene& scene, GameObject& canvas, const Configuration& configuration) {
  // In the top bar beside the diamonds, left of the settings button and clear of the stations.
  GameObject& opener = Box(scene, canvas, "FreeDiamondButton", Layout::freeDiamondButton.centre, Layout::freeDiamondButton.size,
                           "FreeDiamondButton");
  PlacedLabel::Caption(opener, "Free");
  GameObject& badge = Box(scene, opener, "Badge", At(24, 14), {16.0f, 16.0f}, "Badge");

  GameObject& root = scene.CreateObject("FreeDiamond", &canvas);
  GetFreeCoin& offer = root.AddComponent<GetFreeCoin>();
  offer.config = &configuration;
  offer.notification.push_back(&badge);
  OnTap(opener, [&offer] { offer.Open(); });

  GameObject& popup = PanelParts::DimmedRoot(scene, root);
  offer.popup = &popup;
  PanelParts::PanelFrame(scene, popup, {440.0f, 420.0f}, "Free Diamonds", [&offer] { offer.Close(); });

  GameObject& free = Box(scene, popup, "FreeCash", At(0, 40), {260.0f, 80.0f}, "UpgradeButton");
  PanelParts::Caption(free, "Label", {}, 26.0f, "Claim");
  OnTap(free, [&offer] { offer.GetFreeCash(); });
  offer.freeCashButton = &free;

  GameObject& video = Box(scene, popup, "WatchAds", At(0, -60), {260.0f, 80.0f}, "UpgradeButton");
  offer.watchAdsLabel = &PanelParts::Caption(video, "WatchAdsLabel", {}, 24.0f, "Watch video").gameObject();
  offer.watchAdsRemaining = &PanelParts::Caption(video, "Remaining", {}, 24.0f);
  OnTap(video, [&offer] { offer.WatchAdsFreeCash(); });
  offer.watchAdsButton = &video;
  return offer;
}
