// The headless player's decisions and its purchase lines.
#include "app/Bot.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/TapTarget.h"
#include "game/boosts/InventoryItem.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/growth/OfflinePopup.h"
#include "game/shell/AdsController.h"
#include "scenes/BoostPanels.h"
#include "scenes/StationTemplates.h"

namespace {
constexpr const char* kitchenContentPath = "World/KitchenContent";
constexpr const char* restaurantTapPath = "World/Restaurant/Tap";
constexpr const char* elevatorTapPath = "World/Elevator/Tap";
constexpr const char* offlinePanelPath = "Canvas/OfflinePopup";
constexpr const char* offlinePopupPath = "Canvas/OfflinePopup/Popup";
constexpr const char* offlineCollectPath = "Canvas/OfflinePopup/Popup/Collect";
constexpr const char* offlineDoublePath = "Canvas/OfflinePopup/Popup/Double";
constexpr const char* inventoryButtonPath = "Canvas/InventoryButton";
constexpr const char* inventoryPopupPath = "Canvas/Inventory/Popup";
constexpr const char* inventoryClosePath = "Canvas/Inventory/Popup/Close";
constexpr const char* firstRowPath = "Canvas/Inventory/Popup/Content/InventoryItem";

bool Active(const Scene& scene, const char* path) {
  const GameObject* object = scene.Find(path);
  return object && object->activeInHierarchy();
}

// "<mm:ss>" of simulated seconds; minutes go past 59 rather than roll into hours.
std::string MinutesAndSeconds(double seconds) {
  const auto whole = static_cast<long long>(std::floor(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

// The stations' tap buttons, top of the stack first.
std::vector<std::string> StationTaps(const Scene& scene) {
  std::vector<std::string> paths{restaurantTapPath, elevatorTapPath};
  const std::string floor = std::string(kitchenContentPath) + "/" + floorTemplateName;
  for (size_t i = 0;; ++i) {
    const std::string path = floor + "[" + std::to_string(i) + "]/Tap";
    if (!scene.Find(path)) break;
    paths.push_back(path);
  }
  return paths;
}
}  // namespace

std::vector<Vector2> Bot::Play(Scene& scene, double seconds) {
  std::vector<Vector2> taps;
  CollectOfflineEarnings(scene, seconds, taps);
  if (taps.empty()) UseBoostItems(scene, seconds, taps);
  if (taps.empty()) TapStations(scene, seconds, taps);
  return taps;
}

bool Bot::TapIfReady(Scene& scene, const char* path, std::vector<Vector2>& taps) {
  const TapTarget target = AimTap(scene, path);
  if (target.ready()) taps.push_back(target.point);
  return target.ready();
}

void Bot::CollectOfflineEarnings(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const GameObject* panel = scene.Find(offlinePanelPath);
  const OfflinePopup* offline = panel ? panel->GetComponent<OfflinePopup>() : nullptr;
  if (!offline || !Active(scene, offlinePopupPath)) {
    videoAsked = false;
    return;
  }
  const bool video = !videoAsked && AdsController::Instance && AdsController::Instance->GetRewardAvailable();
  // While the video plays its card covers the panel, and neither button takes a tap.
  if (!TapIfReady(scene, video ? offlineDoublePath : offlineCollectPath, taps)) return;
  videoAsked = video;
  bought.push_back({seconds, video ? "offline earnings doubled" : "offline earnings", offline->offlineCashGain() * (video ? 2 : 1)});
}

void Bot::UseBoostItems(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const bool open = Active(scene, inventoryPopupPath);
  const GameObject* row = scene.Find(firstRowPath);
  if (!row) {
    if (open) TapIfReady(scene, inventoryClosePath, taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, inventoryButtonPath, taps);
    return;
  }
  const InventoryItem* shown = row->GetComponent<InventoryItem>();
  if (!shown || !shown->item) return;
  const Item item = *shown->item;  // the tap may use the last one
  const std::string use = std::string(firstRowPath) + "/Use";
  if (!TapIfReady(scene, use.c_str(), taps)) return;
  bought.push_back({seconds, "boost item x" + std::to_string(item.effective) + " " + GameUtilities::DateTime::Convert(item.duration), 0.0});
}

void Bot::TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  if (stationsDue.empty() && seconds >= nextRound) {
    stationsDue = StationTaps(scene);
    nextRound = seconds + tapInterval;
  }
  std::vector<std::string> waiting;
  for (const std::string& path : stationsDue) {
    TapTarget target = AimTap(scene, path);
    // Points already queued were aimed at the present scroll: scroll only before the first.
    const bool scroll = target.offCanvas && taps.empty();
    if (scroll) {
      ScrollIntoView(scene, path);
      target = AimTap(scene, path);
    }
    if (target.ready())
      taps.push_back(target.point);
    else if (target.offCanvas && !scroll)
      waiting.push_back(path);
  }
  stationsDue = std::move(waiting);
}

void Bot::ReportPurchases(const std::vector<Purchase>& purchases, std::ostream& out) {
  if (purchases.empty()) {
    out << "bot: no purchases\n";
    return;
  }
  for (const Purchase& purchase : purchases)
    out << "bot: " << MinutesAndSeconds(purchase.at) << " " << purchase.what << " "
        << GameUtilities::Currencies::Convert(purchase.price) << "\n";
}
