// The headless player's decisions and its purchase lines.
#include "app/Bot.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include <limits>
#include <optional>
#include <utility>

#include "app/ScenePaths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapTarget.h"
#include "game/boosts/InventoryItem.h"
#include "game/data/Configuration.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/growth/BarrierController.h"
#include "game/growth/OfflinePopup.h"
#include "game/meta/HeroCard.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/StationController.h"
#include "engine/ui/Text.h"
#include "game/rewards/InboxRewardCollector.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/RewardCollector.h"
#include "game/rewards/RewardManager.h"
#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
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
constexpr const char* offlinePanelPath = "Canvas/OfflinePopup";
constexpr const char* offlinePopupPath = "Canvas/OfflinePopup/Popup";
constexpr const char* offlineCollectPath = "Canvas/OfflinePopup/Popup/Collect";
constexpr const char* offlineDoublePath = "Canvas/OfflinePopup/Popup/Double";
constexpr const char* inventoryButtonPath = "Canvas/InventoryButton";
constexpr const char* inventoryPopupPath = "Canvas/Inventory/Popup";
constexpr const char* inventoryClosePath = "Canvas/Inventory/Popup/Close";
constexpr const char* firstRowPath = "Canvas/Inventory/Popup/List/Content/InventoryItem";
constexpr const char* inboxButtonPath = "Canvas/BottomBar/InboxButton";
constexpr const char* inboxPopupPath = "Canvas/Inbox/Popup";
constexpr const char* inboxClosePath = "Canvas/Inbox/Popup/Close";
constexpr const char* inboxFirstRowPath = "Canvas/Inbox/Popup/List/Content/InboxRow";

// Aiming and scrolling as TapTarget does, through the cache of resolved paths. The bot reads only
// whether a target is ready or off the canvas: a missing object is neither.
TapTarget Aim(const Scene& scene, std::string_view path) {
  const GameObject* object = FindCached(scene, path);
  return object ? AimTap(scene, *object) : TapTarget{};
}

void Reveal(const Scene& scene, std::string_view path) {
  if (const GameObject* object = FindCached(scene, path)) ScrollIntoView(*object);
}

bool Active(const Scene& scene, const char* path) {
  const GameObject* object = FindCached(scene, path);
  return object && object->activeInHierarchy();
}


BarrierController* Barrier(const Scene& scene) {
  GameObject* object = FindCached(scene, barrierPath);
  return object ? object->GetComponent<BarrierController>() : nullptr;
}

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
    if (!FindCached(scene, path)) break;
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
  return *FindCached(scene, path)->GetComponent<StationController>();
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

}  // namespace

std::vector<Vector2> Bot::Play(Scene& scene, double seconds) {
  std::vector<Vector2> taps;
  Observe(scene, seconds);
  if (FollowPlan(scene, seconds, taps)) return taps;
  if (!GameManager::Find() || !GameManager::Instance().database) return taps;  // still loading
  if (Active(scene, ratingClosePath)) {
    TapWhenReady(scene, ratingClosePath, taps);
    return taps;
  }
  CollectOfflineEarnings(scene, seconds, taps);
  if (taps.empty()) UseBoostItems(scene, seconds, taps);
  if (taps.empty()) CollectInbox(scene, seconds, taps);
  if (taps.empty()) ClaimLadderRewards(scene, seconds, taps);
  if (taps.empty()) BuyInShop(scene, seconds, taps);
  if (!taps.empty()) return taps;
  SelectBestHero(scene, seconds, taps);
  if (Active(scene, heroesPopupPath) || !taps.empty()) return taps;
  if (PlanChestClaim(scene) && FollowPlan(scene, seconds, taps)) return taps;
  BuyFloors(scene, taps);
  ClearBarrier(scene, taps);
  WatchBarrierVideo(scene, seconds, taps);
  if (!taps.empty()) return taps;
  if (seconds >= nextDecision) {
    nextDecision = seconds + tapInterval;
    ActivateSkills(scene, taps);
    if (taps.empty() && !SavingForAFloor(scene) && (PlanHire(scene) || PlanUpgrade(scene))) {
      FollowPlan(scene, seconds, taps);
      return taps;
    }
  }
  TapStations(scene, seconds, taps);
  return taps;
}

void Bot::WatchBarrierVideo(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  if (videoAt >= 0 && seconds - videoAt < videoRetry) return;
  if (videosCountedFor != barriersCleared) videosCountedFor = barriersCleared, videosAsked = 0;
  if (videosAsked >= videosPerBarrier) return;
  if (Active(scene, videoPath) && AdsController::Instance && AdsController::Instance->GetRewardAvailable() &&
      TapWhenReady(scene, videoPath, taps)) {
    videoAt = seconds;
    ++videosAsked;
    bought.push_back({seconds, "barrier " + std::to_string(barriersCleared + 1) + " video", 0.0});
  }
}

bool Bot::SavingForAFloor(Scene& scene) const {
  const BarrierController* barrier = Barrier(scene);
  const double shortfall = barrier ? barrier->FloorCashPrice() - Wallet() : 0.0;
  return barrier && Active(scene, buyFloorPath) && StaminaSystem::Instance && StaminaSystem::Instance->CanSpend() &&
         shortfall > 0 && shortfall <= floorSavingHorizon * GameManager::Instance().CurrentRestaurant().idleCash;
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
  TapTarget target = Aim(scene, path);
  if (target.offCanvas) {
    Reveal(scene, path);
    target = Aim(scene, path);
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
    const TapTarget target = Aim(scene, station + "/ManagerSlot/Activate");
    if (target.ready() && taps.empty()) taps.push_back(target.point);
  }
}

bool Bot::PlanHire(Scene& scene) {
  const GameProcess& rules = GameProcess::Instance();
  const auto [cheapest, best] = Cheapest(scene, [&rules](const StationController& station) -> std::optional<double> {
    if (station.managerController->hasManager) return std::nullopt;
    return rules.GetManagerPrice(GameManager::Instance().CurrentRestaurant().RecruitmentOf(station.location()), station.location());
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

bool Bot::TapIfReady(Scene& scene, const char* path, std::vector<Vector2>& taps) {
  const TapTarget target = Aim(scene, path);
  if (target.ready()) taps.push_back(target.point);
  return target.ready();
}

void Bot::CollectOfflineEarnings(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const GameObject* panel = FindCached(scene, offlinePanelPath);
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
  const GameObject* row = FindCached(scene, firstRowPath);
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

void Bot::CollectInbox(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const bool open = Active(scene, inboxPopupPath);
  const GameObject* row = FindCached(scene, inboxFirstRowPath);
  // A collected row stays in place until its frame ends: it counts only while its entry waits.
  const InboxRewardCollector* shown = row ? row->GetComponent<InboxRewardCollector>() : nullptr;
  if (!shown || shown->serial == 0) {
    if (open && !row) TapIfReady(scene, inboxClosePath, taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, inboxButtonPath, taps);
    return;
  }
  const std::string title = shown->txtTitle ? shown->txtTitle->GetText() : "";
  const std::string collect = std::string(inboxFirstRowPath) + "/Collect";
  if (TapIfReady(scene, collect.c_str(), taps)) bought.push_back({seconds, "inbox: " + title, 0.0});
}

void Bot::ClaimLadderRewards(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const RewardManager* ladders = RewardManager::instance;
  if (!ladders) return;
  const bool open = Active(scene, "Canvas/Rewards/Popup");
  // The first slot with its claim button showing, daily ladder first.
  const auto claimable = [&](const std::vector<RewardCollector*>& slots, const char* list) -> std::optional<std::string> {
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->btnCollect && slots[i]->btnCollect->gameObject().activeSelf())
        return std::string("Canvas/Rewards/Popup/") + list + "/RewardSlot[" + std::to_string(i) + "]";
    return std::nullopt;
  };
  std::optional<std::string> slot = claimable(ladders->dailyRewardCollector, "Daily");
  if (!slot) slot = claimable(ladders->playTimeRewardCollector, "PlayTime");
  if (!slot) {
    if (open) TapIfReady(scene, "Canvas/Rewards/Popup/Close", taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, "Canvas/BottomBar/RewardsButton", taps);
    return;
  }
  const GameObject* title = FindCached(scene, *slot + "/Title");
  const Text* label = title ? title->GetComponent<Text>() : nullptr;
  const std::string claim = *slot + "/Claim";
  if (TapIfReady(scene, claim.c_str(), taps)) bought.push_back({seconds, "reward " + (label ? label->GetText() : ""), 0.0});
}

// The shop rule: while no boost item is held or running, and the wallet holds the cheapest boost
// item's price beyond a reserve of shopReserve diamonds, buy that item (open the shop, press its
// price, confirm, close), one tap a frame; the inventory step then uses it. Instant cash is left alone.
void Bot::BuyInShop(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  constexpr int32_t shopReserve = 50;
  // A purchase given up half-way (a refusal, a dialog that did not open) leaves the panel open.
  if (Active(scene, "Canvas/Shop")) {
    TapIfReady(scene, "Canvas/Shop/Close", taps);
    return;
  }
  const GameManager& hub = GameManager::Instance();
  const auto& offers = hub.configuration->shop.boostProduct;
  if (offers.empty() || !Notification::instance || !hub.database->item.empty() ||
      !hub.CurrentRestaurant().boost.boosts.empty())
    return;
  size_t cheapest = 0;
  for (size_t i = 1; i < offers.size(); ++i)
    if (offers[i].price < offers[cheapest].price) cheapest = i;
  const BoostProduct offer = offers[cheapest];
  const int32_t diamonds = hub.database->diamond;
  if (diamonds < offer.price + shopReserve) return;
  plan.taps = {"Canvas/BottomBar/ShopButton", "Canvas/Shop/List/Offers/BoostsSection/Offer" + std::to_string(cheapest) + "/Buy",
               "Shell/SafeArea/Confirm/Apply", "Canvas/Shop/Close"};
  plan.done = [this, offer, diamonds](double at) {
    if (DataManager::Instance().database->diamond >= diamonds) return;
    bought.push_back({at, "shop boost item x" + std::to_string(offer.value) + " " +
                              GameUtilities::DateTime::Convert(offer.time) + " for diamonds",
                      static_cast<double>(offer.price)});
  };
  planStep = 0;
  FollowPlan(scene, seconds, taps);
}

bool Bot::TapWhenReady(Scene& scene, const std::string& path, std::vector<Vector2>& taps) {
  TapTarget target = Aim(scene, path);
  if (target.offCanvas && taps.empty()) {
    Reveal(scene, path);
    target = Aim(scene, path);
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
  // The heroes' states are read from the store: looked at once a decision round while the panel is shut.
  if (seconds < nextDecision && !Active(scene, heroesPopupPath)) return;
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
  TapWhenReady(scene, std::string(heroesPopupPath) + "/List/Cards/" + heroCardTemplateName + "[" + std::to_string(best) +
                          "]/Select", taps);
}

// The first ready chest, Bronze to Legendary, while the bar's marker shows one: open the chest panel,
// put the chest on display, claim it (into the inbox), close the panel.
bool Bot::PlanChestClaim(Scene& scene) {
  ChestManager* chests = ChestManager::Instance;
  if (!chests || !Active(scene, "Canvas/BottomBar/ChestsButton/Marker")) return false;
  for (int32_t kind = 0; kind < chestKinds; ++kind) {
    const auto chest = static_cast<ChestType>(kind);
    if (!chests->IsReady(chest)) continue;
    const std::string panel = "Canvas/Chests/Popup";
    plan.taps = {"Canvas/BottomBar/ChestsButton", panel + "/Cards/" + ChestManager::NameOf(chest), panel + "/Display/Claim",
                 panel + "/Close"};
    plan.done = [this, chest, before = chests->UnlockMoment(chest)](double at) {
      if (ChestManager::Instance && ChestManager::Instance->UnlockMoment(chest) != before)
        bought.push_back({at, ChestManager::NameOf(chest) + " chest claimed", 0.0});
    };
    return true;
  }
  return false;
}

void Bot::TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  if (stationsDue.empty() && seconds >= nextRound) {
    stationsDue = StationTaps(scene);
    nextRound = seconds + tapInterval;
  }
  std::vector<std::string> waiting;
  for (const std::string& path : stationsDue) {
    TapTarget target = Aim(scene, path);
    // Points already queued were aimed at the present scroll: scroll only before the first.
    const bool scroll = target.offCanvas && taps.empty();
    if (scroll) {
      Reveal(scene, path);
      target = Aim(scene, path);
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
