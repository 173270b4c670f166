// The free-diamond button, its badge and its panel.
#include "scenes/FreeDiamondPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/growth/GetFreeCoin.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

namespace {

using PanelParts::At;
using PanelParts::Box;
using PanelParts::OnTap;

}  // namespace

// Ties three places together: the badge on the opener, the GetFreeCoin component on the panel's
// parent, and the panel with its two claims.
void BuildFreeDiamondPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  // Placed on the opener and not in the panel, so it can be seen while the panel is closed.
  GameObject& badge = Box(scene, opener, "Badge", At(24, 14), {16.0f, 16.0f}, "Badge");

  static_assert(Paths::freeClaim.up() == Paths::freeDiamond);
  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::freeDiamond);
  // On the parent, so the component's object stays active when the panel itself is hidden.
  GetFreeCoin& offer = popup.parent()->AddComponent<GetFreeCoin>();
  offer.config = &context.configuration;
  offer.notification.push_back(&badge);
  OnTap(opener, [&offer] { offer.Open(); });
  offer.popup = &popup;
  PanelParts::PanelFrame(scene, popup, {440.0f, 420.0f}, "Free Diamonds", [&offer] { offer.Close(); });

  GameObject& free = Box(scene, popup, std::string(Paths::freeClaim.name()), At(0, 40), {260.0f, 80.0f}, "UpgradeButton");
  PanelParts::Caption(free, "Label", {}, 26.0f, "Claim");
  OnTap(free, [&offer] { offer.GetFreeCash(); });
  offer.freeCashButton = &free;

  GameObject& video = Box(scene, popup, "WatchAds", At(0, -60), {260.0f, 80.0f}, "UpgradeButton");
  // This caption and the countdown stand on the same spot: the first is handed over as an object
  // to switch on and off, the second as a Text to write into.
  offer.watchAdsLabel = &PanelParts::Caption(video, "WatchAdsLabel", {}, 24.0f, "Watch video").gameObject();
  offer.watchAdsRemaining = &PanelParts::Caption(video, "Remaining", {}, 24.0f);
  OnTap(video, [&offer] { offer.WatchAdsFreeCash(); });
  offer.watchAdsButton = &video;
}
