// The headless player's decisions and its purchase lines.
#include "app/Bot.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/TapTarget.h"
#include "game/data/GameUtilities.h"
#include "scenes/StationTemplates.h"

namespace {
constexpr const char* kitchenContentPath = "World/KitchenContent";
constexpr const char* restaurantTapPath = "World/Restaurant/Tap";
constexpr const char* elevatorTapPath = "World/Elevator/Tap";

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
  TapStations(scene, seconds, taps);
  return taps;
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
