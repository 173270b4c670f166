// The headless player's decisions and its purchase lines.
#include "app/Bot.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include <limits>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/TapTarget.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/StationController.h"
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

// The stations' objects, top of the stack first: "World/Restaurant", "World/Elevator", the floors.
std::vector<std::string> Stations(const Scene& scene) {
  std::vector<std::string> paths{"World/Restaurant", "World/Elevator"};
  const std::string floor = std::string(kitchenContentPath) + "/" + floorTemplateName;
  for (size_t i = 0;; ++i) {
    const std::string path = floor + "[" + std::to_string(i) + "]";
    if (!scene.Find(path)) break;
    paths.push_back(path);
  }
  return paths;
}

// The stations' tap buttons, top of the stack first.
std::vector<std::string> StationTaps(const Scene& scene) {
  std::vector<std::string> paths;
  for (const std::string& station : Stations(scene)) paths.push_back(station + "/Tap");
  return paths;
}

StationController& StationOn(const Scene& scene, const std::string& path) {
  return *scene.Find(path)->GetComponent<StationController>();
}

std::string NameOf(const StationController& station) {
  switch (station.location()) {
    case Location::Restaurant: return "restaurant";
    case Location::Elevator: return "elevator";
    case Location::Kitchen: break;
  }
  return "floor " + std::to_string(station.floor() + 1);
}

double Wallet() { return DataManager::Instance().database->cash; }

// The station, of those `priceOf` offers something for, whose price is lowest and within the
// wallet; an empty path when the wallet covers none.
std::pair<std::string, double> Cheapest(const Scene& scene,
                                        const std::function<std::optional<double>(const StationController&)>& priceOf) {
  std::pair<std::string, double> best{"", std::numeric_limits<double>::infinity()};
  for (const std::string& path : Stations(scene)) {
    const std::optional<double> price = priceOf(StationOn(scene, path));
    if (price && *price <= Wallet() && *price < best.second) best = {path, *price};
  }
  return best;
}

int32_t& Hired(Location location) {
  Restaurant& current = GameManager::Instance().CurrentRestaurant();
  switch (location) {
    case Location::Elevator: return current.elevatorRecruitment;
    case Location::Restaurant: return current.restaurantRecruitment;
    case Location::Kitchen: break;
  }
  return current.kitchenRecruitment;
}
}  // namespace

std::vector<Vector2> Bot::Play(Scene& scene, double seconds) {
  std::vector<Vector2> taps;
  if (FollowPlan(scene, seconds, taps)) return taps;
  if (!GameManager::Find() || !GameManager::Instance().database) return taps;  // still loading
  if (seconds >= nextDecision) {
    nextDecision = seconds + tapInterval;
    ActivateSkills(scene, taps);
    if (taps.empty() && (PlanHire(scene) || PlanUpgrade(scene))) {
      FollowPlan(scene, seconds, taps);
      return taps;
    }
  }
  TapStations(scene, seconds, taps);
  return taps;
}

bool Bot::FollowPlan(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  if (plan.taps.empty()) return false;
  if (planStep == plan.taps.size()) {
    if (plan.done) plan.done(seconds);
    plan = {};
    planStep = 0;
    return false;
  }
  const std::string& path = plan.taps[planStep];
  TapTarget target = AimTap(scene, path);
  if (target.offCanvas) {
    ScrollIntoView(scene, path);
    target = AimTap(scene, path);
  }
  if (!target.ready()) {
    // The button is not there as planned: give the plan up, and close a panel it left open.
    plan = {};
    planStep = 0;
    return false;
  }
  taps.push_back(target.point);
  ++planStep;
  return true;
}

void Bot::ActivateSkills(Scene& scene, std::vector<Vector2>& taps) {
  for (const std::string& station : Stations(scene)) {
    const TapTarget target = AimTap(scene, station + "/ManagerSlot/Activate");
    if (target.ready() && taps.empty()) taps.push_back(target.point);
  }
}

bool Bot::PlanHire(Scene& scene) {
  const GameProcess& rules = GameProcess::Instance();
  const auto [cheapest, best] = Cheapest(scene, [&rules](const StationController& station) -> std::optional<double> {
    if (station.managerController->hasManager) return std::nullopt;
    return rules.GetManagerPrice(Hired(station.location()), station.location());
  });
  if (cheapest.empty()) return false;
  StationController* station = &StationOn(scene, cheapest);
  constexpr const char* panel = "Canvas/ManagerPopup/Popup";
  plan.taps = {cheapest + "/ManagerSlot", std::string(panel) + "/Hire", std::string(panel) + "/Close"};
  plan.done = [this, station, best](double at) {
    if (station->managerController->hasManager) bought.push_back({at, "manager for the " + NameOf(*station), best});
  };
  return true;
}

bool Bot::PlanUpgrade(Scene& scene) {
  const GameProcess& rules = GameProcess::Instance();
  const auto [cheapest, best] = Cheapest(scene, [&rules](const StationController& station) -> std::optional<double> {
    if (station.level() >= rules.GetMaxLevel(station.location())) return std::nullopt;
    return rules.GetUpgradePrice(station.level(), 1, station.boostController->upgradeCostReduced, station.location(),
                                 station.floor());
  });
  if (cheapest.empty()) return false;
  StationController* station = &StationOn(scene, cheapest);
  const int32_t level = station->level();
  const char* panel = station->location() == Location::Kitchen    ? "Canvas/KitchenPopup/Popup"
                      : station->location() == Location::Elevator ? "Canvas/ElevatorPopup/Popup"
                                                                  : "Canvas/RestaurantPopup/Popup";
  plan.taps = {cheapest + "/UpgradeButton", std::string(panel) + "/Step1", std::string(panel) + "/Upgrade",
               std::string(panel) + "/Close"};
  plan.done = [this, station, level, best](double at) {
    if (station->level() > level)
      bought.push_back({at, NameOf(*station) + " to level " + std::to_string(station->level()), best});
  };
  return true;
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
