// The headless player's decisions and its purchase lines.
#include "app/Bot.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapTarget.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/growth/BarrierController.h"
#include "game/meta/HeroCard.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/GameManager.h"
#include "game/shell/AdsController.h"
#include "scenes/GrowthObjects.h"
#include "scenes/StationTemplates.h"

namespace {
constexpr const char* kitchenContentPath = "World/KitchenContent";
constexpr const char* restaurantTapPath = "World/Restaurant/Tap";
constexpr const char* elevatorTapPath = "World/Elevator/Tap";
constexpr const char* barrierPath = "World/KitchenContent/Barrier";
constexpr const char* buyFloorPath = "World/KitchenContent/Barrier/NextKitchen/BuyCash";
constexpr const char* startBarrierPath = "World/KitchenContent/Barrier/Block/Locked/Start";
constexpr const char* videoPath = "World/KitchenContent/Barrier/Block/Process/Video";
constexpr const char* openBarrierPath = "World/KitchenContent/Barrier/Block/Unlocked/Open";
constexpr const char* ratingClosePath = "Shell/SafeArea/Rating/Close";
constexpr const char* heroesButtonPath = "Canvas/TopBar/HeroesButton";
constexpr const char* heroesPopupPath = "Canvas/HeroesPanel/Popup";
constexpr const char* heroesClosePath = "Canvas/HeroesPanel/Popup/Close";
constexpr double videoRetry = 10.0;  // seconds before asking for another video

bool Active(const Scene& scene, const char* path) {
  const GameObject* object = scene.Find(path);
  return object && object->activeInHierarchy();
}

BarrierController* Barrier(const Scene& scene) {
  GameObject* object = scene.Find(barrierPath);
  return object ? object->GetComponent<BarrierController>() : nullptr;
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
  Observe(scene, seconds);
  if (Active(scene, ratingClosePath)) {
    TapWhenReady(scene, ratingClosePath, taps);
    return taps;
  }
  SelectBestHero(scene, seconds, taps);
  if (Active(scene, heroesPopupPath)) return taps;
  TapStations(scene, seconds, taps);
  BuyFloors(scene, taps);
  ClearBarrier(scene, taps);
  if (videoAt < 0 || seconds - videoAt >= videoRetry) {
    if (Active(scene, videoPath) && AdsController::Instance && AdsController::Instance->GetRewardAvailable() &&
        TapWhenReady(scene, videoPath, taps)) {
      videoAt = seconds;
      bought.push_back({seconds, "barrier " + std::to_string(barriersCleared + 1) + " video", 0.0});
    }
  }
  return taps;
}

bool Bot::TapWhenReady(Scene& scene, const std::string& path, std::vector<Vector2>& taps) {
  TapTarget target = AimTap(scene, path);
  if (target.offCanvas && taps.empty()) {
    ScrollIntoView(scene, path);
    target = AimTap(scene, path);
  }
  if (!target.ready()) return false;
  taps.push_back(target.point);
  return true;
}

void Bot::Observe(Scene& scene, double seconds) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub || !hub->database) return;
  const size_t floors = hub->kitchenController.size();
  if (barrierStateSeen >= 0 && floors > floorsSeen)
    bought.push_back({seconds, "floor " + std::to_string(floors), floorPriceSeen});
  const int state = static_cast<int>(hub->CurrentRestaurant().barrier.state);
  if (barrierStateSeen >= 0 && state != barrierStateSeen) {
    const std::string name = "barrier " + std::to_string(barriersCleared + 1);
    if (state == static_cast<int>(BarrierState::Process)) bought.push_back({seconds, name + " started", barrierPriceSeen});
    if (state == static_cast<int>(BarrierState::Unlocked)) bought.push_back({seconds, name + " cleared", 0.0});
    if (state == static_cast<int>(BarrierState::Locked)) {
      bought.push_back({seconds, name + " opened", 0.0});
      ++barriersCleared;
    }
  }
  floorsSeen = floors;
  barrierStateSeen = state;
  floorPriceSeen = barrier->FloorCashPrice();
  barrierPriceSeen = barrier->BarrierCashPrice();
}

void Bot::BuyFloors(Scene& scene, std::vector<Vector2>& taps) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub || !Active(scene, buyFloorPath) || !StaminaSystem::Instance) return;
  if (!StaminaSystem::Instance->CanSpend() || barrier->FloorCashPrice() > hub->database->cash) return;
  TapWhenReady(scene, buyFloorPath, taps);
}

void Bot::ClearBarrier(Scene& scene, std::vector<Vector2>& taps) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub) return;
  if (Active(scene, startBarrierPath) && barrier->BarrierCashPrice() <= hub->database->cash)
    TapWhenReady(scene, startBarrierPath, taps);
  if (Active(scene, openBarrierPath)) TapWhenReady(scene, openBarrierPath, taps);
}

void Bot::SelectBestHero(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  HeroCardManager* heroes = HeroCardManager::Instance;
  if (!heroes || !heroes->heroCards || heroes->cards.empty()) return;
  // The owned hero whose cash bonus at level 0 is largest.
  int32_t best = HeroCardManager::noHero;
  float bestPercent = -1.0f;
  for (int32_t id = 0; id < static_cast<int32_t>(heroes->cards.size()); ++id) {
    if (heroes->StateOf(id) == HeroCardManager::notOwned) continue;
    const float percent = heroes->heroCards->cardDetails[static_cast<size_t>(id)].addCashPercent.cashPercentages.front();
    if (percent > bestPercent) best = id, bestPercent = percent;
  }
  const bool done = best == HeroCardManager::noHero || heroes->StateOf(best) == HeroCardManager::selected;
  if (!Active(scene, heroesPopupPath)) {
    if (!done) TapWhenReady(scene, heroesButtonPath, taps);
    return;
  }
  if (done) {
    if (TapWhenReady(scene, heroesClosePath, taps) && best != HeroCardManager::noHero)
      bought.push_back({seconds, "hero " + heroes->GetHeroNameById(best), 0.0});
    return;
  }
  TapWhenReady(scene, std::string(heroesPopupPath) + "/Cards/" + heroCardTemplateName + "[" + std::to_string(best) +
                          "]/Select", taps);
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
