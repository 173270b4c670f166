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
#include "engine/ui/Space.h"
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
#include "game/data/StationKinds.h"
#include "scenes/BottomBar.h"
#include "scenes/GrowthObjects.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "scenes/UpgradePanels.h"

namespace {
using PanelParts::frameClose;
// Plays the game by returning points to tap, reading the game's state directly but acting through
// its buttons and by scrolling. Play limits how often Decide runs; Decide first lets Observe note
// what changed, then continues any plan, then tries panels, purchases and station taps in order of
// priority. A plan is a list of button paths that FollowPlan taps one per call, with a callback
// that checks the outcome afterwards. Purchases and rewards gather in bought, which the caller can
// hand to ReportPurchases. Steps share one tap list, and scrolling must happen before its first
// point is queued, since scrolling moves what was aimed at.
CachedPath restaurantPath{std::string(Paths::restaurant)};
CachedPath elevatorPath{std::string(Paths::elevator)};
CachedPath kitchenContentPath{std::string(Paths::kitchenContent)};
CachedPath barrierPath{std::string(Paths::barrier)};
CachedPath buyFloorPath{std::string(Paths::buyFloor)};
CachedPath startBarrierPath{std::string(Paths::barrierStart)};
CachedPath videoPath{std::string(Paths::barrierVideo)};
CachedPath openBarrierPath{std::string(Paths::barrierOpen)};
CachedPath ratingClosePath{Paths::rating / "Close"};
CachedPath heroesButtonPath{std::string(Paths::heroesButton)};
CachedPath heroesPopupPath{std::string(Paths::heroes)};
CachedPath heroesClosePath{Paths::heroes / frameClose};
constexpr double videoRetry = 10.0;  // seconds before asking for another video
CachedPath offlinePanelPath{std::string(Paths::offline.up())};
CachedPath offlinePopupPath{std::string(Paths::offline)};
CachedPath offlineCollectPath{std::string(Paths::offlineCollect)};
CachedPath offlineDoublePath{std::string(Paths::offlineDouble)};
CachedPath inventoryButtonPath{std::string(Paths::itemsButton)};
CachedPath inventoryPopupPath{std::string(Paths::items)};
CachedPath inventoryClosePath{Paths::items / frameClose};
CachedPath firstRowPath{Paths::items / "List/Content/InventoryItem"};
CachedPath firstRowUsePath{Paths::items / "List/Content/InventoryItem/Use"};
CachedPath inboxButtonPath{std::string(Paths::inboxButton)};
CachedPath inboxPopupPath{std::string(Paths::inbox)};
CachedPath inboxClosePath{Paths::inbox / frameClose};
CachedPath inboxFirstRowPath{Paths::inbox / "List/Content/InboxRow"};
CachedPath inboxCollectPath{Paths::inbox / "List/Content/InboxRow/Collect"};
CachedPath rewardsPopupPath{std::string(Paths::rewards)};
CachedPath rewardsClosePath{Paths::rewards / frameClose};
CachedPath rewardsButtonPath{std::string(Paths::rewardsButton)};
CachedPath shopPath{std::string(Paths::shop)};
CachedPath shopClosePath{Paths::shop / frameClose};
CachedPath chestMarkerPath{Paths::chestsButton / BottomBar::markerName};

// Aiming as TapTarget does. The bot reads only whether a target is ready or off the canvas: a missing
// or inactive object is neither, and where it would be drawn need not be worked out.
TapTarget Aim(const Scene& scene, const GameObject* object) {
  return object && object->activeInHierarchy() ? AimTap(scene, *object) : TapTarget{};
}

bool Active(const GameObject* object) { return object && object->activeInHierarchy(); }

BarrierController* Barrier(const Scene& scene) {
  GameObject* object = barrierPath.In(scene);
  return object ? object->GetComponent<BarrierController>() : nullptr;
}

// "<mm:ss>" of simulated seconds; minutes go past 59 rather than roll into hours.
std::string MinutesAndSeconds(double seconds) {
  // Part seconds are dropped: 3725.9 becomes 3725, which is written as "62:05".
  const auto whole = static_cast<long long>(std::floor(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

std::string NameOf(const StationController& station) {
  const StationKind& kind = StationKindOf(station.location());
  // Floors are stored from zero and named from one, so floor 0 reads "floor 1". Stations not
  // priced by floor go by the key of their kind.
  return kind.PricedByFloor() ? "floor " + std::to_string(station.floor() + 1) : std::string(kind.key);
}

double Wallet() { return DataManager::Instance().database->cash; }

}  // namespace

const std::vector<Bot::Station>& Bot::Stations(const Scene& scene) {
  // The stored object pointers are reused for as long as the scene's catchersVersion stays the
  // same; a change rebuilds the whole list.
  if (stationsVersion == scene.catchersVersion()) return stations;
  stationsVersion = scene.catchersVersion();
  stations.clear();
  // An object without a StationController is left out. The tap and activate pointers may be null,
  // which Aim and Active accept.
  const auto add = [this](GameObject* object) {
    StationController* controller = object ? object->GetComponent<StationController>() : nullptr;
    if (controller) stations.push_back({object, controller, object->Find(stationTap), object->Find(std::string(stationManager) + "/Activate")});
  };
  add(restaurantPath.In(scene));
  add(elevatorPath.In(scene));
  // Floors follow the restaurant and elevator in child order. TapStations remembers stations by
  // their index in this list, so the order has to stay steady between rebuilds.
  if (const GameObject* content = kitchenContentPath.In(scene))
    for (size_t i = 0; i < content->childCount(); ++i)
      if (GameObject& child = content->GetChild(i); child.name == floorTemplateName) add(&child);
  return stations;
}

std::pair<const Bot::Station*, double> Bot::Cheapest(
    const Scene& scene, const std::function<std::optional<double>(const StationController&)>& priceOf) {
  // An empty price means the station is not on offer. With a wallet of 100 and prices 120, 80 and
  // 80, the second station wins, as a tie keeps the earlier one. The pointer leads into the
  // stations list and holds until that is rebuilt; a null one means nothing was affordable.
  std::pair<const Station*, double> best{nullptr, std::numeric_limits<double>::infinity()};
  for (const Station& station : Stations(scene)) {
    const std::optional<double> price = priceOf(*station.controller);
    if (price && *price <= Wallet() && *price < best.second) best = {&station, *price};
  }
  return best;
}

std::vector<Vector2> Bot::Play(Scene& scene, double seconds) {
  // Between looks no taps are returned and nothing is observed, so changes are noticed at the next
  // look rather than on the frame they happen.
  if (seconds < nextLook) return {};
  std::vector<Vector2> taps = Decide(scene, seconds);
  // A tap changes what shows: the next step of a panel is looked for at the next frame.
  nextLook = taps.empty() ? seconds + lookInterval : seconds;
  return taps;
}

// Goes down the steps in order of priority and stops once one has claimed the frame. A plan under
// way comes before all other taps, because its remaining buttons depend on the panel it has
// opened.
std::vector<Vector2> Bot::Decide(Scene& scene, double seconds) {
  std::vector<Vector2> taps;
  Observe(scene, seconds);
  if (FollowPlan(scene, seconds, taps)) return taps;
  if (!GameManager::Find() || !GameManager::Instance().database) return taps;  // still loading
  if (Active(ratingClosePath.In(scene))) {
    TapWhenReady(scene, ratingClosePath.In(scene), taps);
    return taps;
  }
  // Called without a condition, because it also clears videoAsked once the offline popup has
  // closed.
  CollectOfflineEarnings(scene, seconds, taps);
  if (taps.empty()) UseBoostItems(scene, seconds, taps);
  if (taps.empty()) CollectInbox(scene, seconds, taps);
  if (taps.empty()) ClaimLadderRewards(scene, seconds, taps);
  if (taps.empty()) BuyInShop(scene, seconds, taps);
  if (!taps.empty()) return taps;
  SelectBestHero(scene, seconds, taps);
  // While the hero panel is open nothing else is tapped, even if its button was not ready this
  // time.
  if (Active(heroesPopupPath.In(scene)) || !taps.empty()) return taps;
  if (PlanChestClaim(scene) && FollowPlan(scene, seconds, taps)) return taps;
  // These three may queue taps in the same frame. TapWhenReady scrolls only for the first, so a
  // later button that is off the canvas waits for another look.
  BuyFloors(scene, taps);
  ClearBarrier(scene, taps);
  WatchBarrierVideo(scene, seconds, taps);
  if (!taps.empty()) return taps;
  if (seconds >= nextDecision) {
    // Moved on even if nothing gets bought, which spaces out the search for skills, managers and
    // upgrades.
    nextDecision = seconds + tapInterval;
    ActivateSkills(scene, taps);
    // The order matters: an upgrade is looked for only when no manager can be hired, so one plan
    // at most is set. Both are held back while cash is being saved for a floor.
    if (taps.empty() && !SavingForAFloor(scene) && (PlanHire(scene) || PlanUpgrade(scene))) {
      FollowPlan(scene, seconds, taps);
      return taps;
    }
  }
  // Reached when nothing above returned, so tapping stations by hand fills the frames that are
  // left.
  TapStations(scene, seconds, taps);
  return taps;
}

void Bot::WatchBarrierVideo(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  // A negative videoAt means no video has been asked for yet; without that test, the first request
  // could be held back for the retry time.
  if (videoAt >= 0 && seconds - videoAt < videoRetry) return;
  // The count belongs to one barrier and starts again once barriersCleared has moved on.
  if (videosCountedFor != barriersCleared) videosCountedFor = barriersCleared, videosAsked = 0;
  if (videosAsked >= videosPerBarrier) return;
  // The tap comes last in the condition, so it is queued only when the button shows and a video is
  // available. The time and count change only if it was queued.
  if (Active(videoPath.In(scene)) && AdsController::Instance && AdsController::Instance->GetRewardAvailable() &&
      TapWhenReady(scene, videoPath.In(scene), taps)) {
    videoAt = seconds;
    ++videosAsked;
    bought.push_back({seconds, "barrier " + std::to_string(barriersCleared + 1) + " video", 0.0});
  }
}

// True when the next floor can be bought with stamina but not yet with cash, and the gap is small
// against idleCash. If floorSavingHorizon were 60 and idleCash 20, a shortfall of up to 1200 would
// hold back hiring and upgrades. No shortfall gives false, as BuyFloors can then buy.
bool Bot::SavingForAFloor(Scene& scene) const {
  const BarrierController* barrier = Barrier(scene);
  const double shortfall = barrier ? barrier->FloorCashPrice() - Wallet() : 0.0;
  return barrier && Active(buyFloorPath.In(scene)) && StaminaSystem::Instance && StaminaSystem::Instance->CanSpend() &&
         shortfall > 0 && shortfall <= floorSavingHorizon * GameManager::Instance().CurrentRestaurant().idleCash;
}

// Queues the plan's next button and returns true, or returns false when there is no plan, it has
// just finished, or it was given up. After false, plan is empty and planStep is 0, which PlanHire,
// PlanUpgrade and PlanChestClaim rely on, as they do not reset the step themselves.
bool Bot::FollowPlan(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  if (plan.taps.empty()) return false;
  if (planStep == plan.taps.size()) {
    // Called on the look after the last tap, when the game has had the chance to act on it, so the
    // callback can compare the state with what it was. It must run before plan is cleared, since
    // plan owns it.
    if (plan.done) plan.done(seconds);
    plan = {};
    planStep = 0;
    return false;
  }
  const GameObject* button = FindCached(scene, plan.taps[planStep]);
  TapTarget target = Aim(scene, button);
  // Aim reports offCanvas only for an object that exists and is active, so button is not null
  // here. Scrolling moves the button, hence the second aim.
  if (target.offCanvas) {
    ScrollIntoView(*button);
    target = Aim(scene, button);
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
  if (!taps.empty()) return;
  // Most of a tall tower is off the canvas: where a button is drawn tells that much more cheaply than
  // aiming at it, and the stations share the placements of the stack above them.
  const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};
  DrawnRects rects;
  for (const Station& station : Stations(scene)) {
    // Only a button whose centre lies on the canvas goes on to the full aim, which still decides
    // whether it can be tapped.
    if (!Active(station.activate) || !canvas.Contains(rects.Of(*station.activate).Centre())) continue;
    const TapTarget target = Aim(scene, station.activate);
    if (!target.ready()) continue;
    taps.push_back(target.point);
    // One skill a call; the others wait for a later decision.
    return;
  }
}

bool Bot::PlanHire(Scene& scene) {
  const GameProcess& rules = GameProcess::Instance();
  // A station that already has a manager returns no price and so drops out of the comparison.
  const auto [cheapest, best] = Cheapest(scene, [&rules](const StationController& station) -> std::optional<double> {
    if (station.managerController->hasManager) return std::nullopt;
    return rules.GetManagerPrice(GameManager::Instance().CurrentRestaurant().RecruitmentOf(station.location()), station.location());
  });
  if (!cheapest) return false;
  StationController* station = cheapest->controller;
  plan.taps = {cheapest->object->Path() + "/" + std::string(stationManager), Paths::managers / "Hire", Paths::managers / frameClose};
  // The line is written only if the manager is there at the end, so a refused hire goes
  // unreported. The price is the one found when planning.
  plan.done = [this, station, best](double at) {
    if (station->managerController->hasManager) bought.push_back({at, "manager for the " + NameOf(*station), best});
  };
  return true;
}

bool Bot::PlanUpgrade(Scene& scene) {
  const GameProcess& rules = GameProcess::Instance();
  const auto [cheapest, best] = Cheapest(scene, [&rules](const StationController& station) -> std::optional<double> {
    if (station.level() >= rules.GetMaxLevel(station.location())) return std::nullopt;
    return station.NextLevelPrice();
  });
  if (!cheapest) return false;
  StationController* station = cheapest->controller;
  // The level before the purchase is kept so that the callback can tell whether the upgrade took
  // place.
  const int32_t level = station->level();
  const std::string panel = UpgradePanelPath(station->location());
  plan.taps = {cheapest->object->Path() + "/" + std::string(stationUpgrade), panel + "/Step1", panel + "/Upgrade",
               panel + "/" + std::string(frameClose)};
  plan.done = [this, station, level, best](double at) {
    if (station->level() > level)
      bought.push_back({at, NameOf(*station) + " to level " + std::to_string(station->level()), best});
  };
  return true;
}

// Unlike TapWhenReady, this does not scroll: a button off the canvas is left alone and false is
// returned.
bool Bot::TapIfReady(const Scene& scene, const GameObject* button, std::vector<Vector2>& taps) {
  const TapTarget target = Aim(scene, button);
  if (target.ready()) taps.push_back(target.point);
  return target.ready();
}

void Bot::CollectOfflineEarnings(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const GameObject* panel = offlinePanelPath.In(scene);
  const OfflinePopup* offline = panel ? panel->GetComponent<OfflinePopup>() : nullptr;
  if (!offline || !Active(offlinePopupPath.In(scene))) {
    // Reset while the popup is shut, so the next offline earnings can ask for a video again.
    videoAsked = false;
    return;
  }
  // The doubling button is tried once per popup; if the popup is still there afterwards, the plain
  // collect button is used.
  const bool video = !videoAsked && AdsController::Instance && AdsController::Instance->GetRewardAvailable();
  // While the video plays its card covers the panel, and neither button takes a tap.
  if (!TapIfReady(scene, (video ? offlineDoublePath : offlineCollectPath).In(scene), taps)) return;
  videoAsked = video;
  // The amount is worked out from the popup when the tap is queued: a gain of 100 is noted as 200
  // with the video.
  bought.push_back({seconds, video ? "offline earnings doubled" : "offline earnings", offline->offlineCashGain() * (video ? 2 : 1)});
}

void Bot::UseBoostItems(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const bool open = Active(inventoryPopupPath.In(scene));
  const GameObject* row = firstRowPath.In(scene);
  // No row means no item to use, so an open panel is closed. Otherwise successive calls open the
  // panel and then press Use on the first row, one tap each.
  if (!row) {
    if (open) TapIfReady(scene, inventoryClosePath.In(scene), taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, inventoryButtonPath.In(scene), taps);
    return;
  }
  const InventoryItem* shown = row->GetComponent<InventoryItem>();
  if (!shown || !shown->item) return;
  const Item item = *shown->item;  // the tap may use the last one
  if (!TapIfReady(scene, firstRowUsePath.In(scene), taps)) return;
  bought.push_back({seconds, "boost item x" + std::to_string(item.effective) + " " + GameUtilities::DateTime::Convert(item.duration), 0.0});
}

void Bot::CollectInbox(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const bool open = Active(inboxPopupPath.In(scene));
  const GameObject* row = inboxFirstRowPath.In(scene);
  // A collected row stays in place until its frame ends: it counts only while its entry waits.
  const InboxRewardCollector* shown = row ? row->GetComponent<InboxRewardCollector>() : nullptr;
  // A serial of 0 marks a row already collected. The panel is closed only when no row is left, so
  // such a row just means waiting.
  if (!shown || shown->serial == 0) {
    if (open && !row) TapIfReady(scene, inboxClosePath.In(scene), taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, inboxButtonPath.In(scene), taps);
    return;
  }
  // Read before the tap, as collecting changes the row.
  const std::string title = shown->txtTitle ? shown->txtTitle->GetText() : "";
  if (TapIfReady(scene, inboxCollectPath.In(scene), taps)) bought.push_back({seconds, "inbox: " + title, 0.0});
}

void Bot::ClaimLadderRewards(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const RewardManager* ladders = RewardManager::instance;
  if (!ladders) return;
  const bool open = Active(rewardsPopupPath.In(scene));
  // The first slot with its claim button showing, daily ladder first.
  const auto claimable = [&](const std::vector<RewardCollector*>& slots, const char* list) -> std::optional<std::string> {
    // Looks at the button's own active flag, not the hierarchy's, because the answer is needed
    // while the panel is still shut, to decide whether to open it. Index 2 of the daily list gives
    // a path ending in "Daily/RewardSlot[2]".
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->btnCollect && slots[i]->btnCollect->gameObject().activeSelf())
        return Paths::rewards / list + "/RewardSlot[" + std::to_string(i) + "]";
    return std::nullopt;
  };
  std::optional<std::string> slot = claimable(ladders->dailyRewardCollector, "Daily");
  if (!slot) slot = claimable(ladders->playTimeRewardCollector, "PlayTime");
  if (!slot) {
    if (open) TapIfReady(scene, rewardsClosePath.In(scene), taps);
    return;
  }
  if (!open) {
    TapIfReady(scene, rewardsButtonPath.In(scene), taps);
    return;
  }
  const GameObject* title = FindCached(scene, *slot + "/Title");
  const Text* label = title ? title->GetComponent<Text>() : nullptr;
  const std::string claim = *slot + "/Claim";
  if (TapIfReady(scene, FindCached(scene, claim), taps)) bought.push_back({seconds, "reward " + (label ? label->GetText() : ""), 0.0});
}

// The shop rule: while no boost item is held or running, and the wallet holds the cheapest boost
// item's price beyond a reserve of shopReserve diamonds, buy that item (open the shop, press its
// price, confirm, close), one tap a frame; the inventory step then uses it. Instant cash is left alone.
void Bot::BuyInShop(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  constexpr int32_t shopReserve = 50;
  // A purchase given up half-way (a refusal, a dialog that did not open) leaves the panel open.
  if (Active(shopPath.In(scene))) {
    TapIfReady(scene, shopClosePath.In(scene), taps);
    return;
  }
  const GameManager& hub = GameManager::Instance();
  const auto& offers = hub.configuration->shop.boostProduct;
  // Held items and running boosts both stop a purchase, so boosts are not stocked up.
  if (offers.empty() || !Notification::instance || !hub.database->item.empty() ||
      !hub.CurrentRestaurant().boost.boosts.empty())
    return;
  size_t cheapest = 0;
  // A tie keeps the earlier offer. The index also names the offer's button in the path below.
  for (size_t i = 1; i < offers.size(); ++i)
    if (offers[i].price < offers[cheapest].price) cheapest = i;
  const BoostProduct offer = offers[cheapest];
  const int32_t diamonds = hub.database->diamond;
  // With an offer at 30 diamonds, at least 80 are needed, and 50 remain after buying.
  if (diamonds < offer.price + shopReserve) return;
  plan.taps = {std::string(Paths::shopButton), Paths::shop / "List/Offers/BoostsSection/Offer" + std::to_string(cheapest) + "/Buy",
               std::string(Paths::confirmApply), Paths::shop / frameClose};
  plan.done = [this, offer, diamonds](double at) {
    // The purchase counts only if there are fewer diamonds than when it was planned; a refused or
    // cancelled one leaves no line.
    if (DataManager::Instance().database->diamond >= diamonds) return;
    bought.push_back({at, "shop boost item x" + std::to_string(offer.value) + " " +
                              GameUtilities::DateTime::Convert(offer.time) + " for diamonds",
                      static_cast<double>(offer.price)});
  };
  planStep = 0;
  // The first tap is queued in this same call, so the caller sees that the frame is taken.
  FollowPlan(scene, seconds, taps);
}

bool Bot::TapWhenReady(const Scene& scene, const GameObject* button, std::vector<Vector2>& taps) {
  TapTarget target = Aim(scene, button);
  // Scrolls only while no tap is queued, because points already in the list were aimed at the
  // present scroll position.
  if (target.offCanvas && taps.empty()) {
    ScrollIntoView(*button);
    target = Aim(scene, button);
  }
  if (!target.ready()) return false;
  taps.push_back(target.point);
  return true;
}

// Finds floors and barrier steps by comparing the game with the previous look, so they are
// reported when they have happened, not when a button was tapped.
void Bot::Observe(Scene& scene, double seconds) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub || !hub->database) return;
  const size_t floors = hub->kitchenController.size();
  // A negative barrierStateSeen marks the first look: it records a starting point and reports
  // nothing, so floors already owned are not listed as bought.
  if (barrierStateSeen >= 0 && floors > floorsSeen)
    bought.push_back({seconds, "floor " + std::to_string(floors), floorPriceSeen});
  const int state = static_cast<int>(hub->CurrentRestaurant().barrier.state);
  if (barrierStateSeen >= 0 && state != barrierStateSeen) {
    const std::string name = "barrier " + std::to_string(barriersCleared + 1);
    // Uses the price saved at the last look, since the controller may already quote the next one.
    if (state == static_cast<int>(BarrierState::Process)) bought.push_back({seconds, name + " started", barrierPriceSeen});
    if (state == static_cast<int>(BarrierState::Unlocked)) bought.push_back({seconds, name + " cleared", 0.0});
    if (state == static_cast<int>(BarrierState::Locked)) {
      bought.push_back({seconds, name + " opened", 0.0});
      // Raised after the line is written, so the barrier just opened keeps its number; from here
      // on, names refer to the next one.
      ++barriersCleared;
    }
  }
  floorsSeen = floors;
  barrierStateSeen = state;
  // Saved last, because the comparisons above need the earlier values.
  floorPriceSeen = barrier->FloorCashPrice();
  barrierPriceSeen = barrier->BarrierCashPrice();
}

void Bot::BuyFloors(Scene& scene, std::vector<Vector2>& taps) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub || !Active(buyFloorPath.In(scene)) || !StaminaSystem::Instance) return;
  // Checks stamina and cash before tapping. The purchase itself is noted by Observe once the
  // number of floors has grown.
  if (!StaminaSystem::Instance->CanSpend() || barrier->FloorCashPrice() > hub->database->cash) return;
  TapWhenReady(scene, buyFloorPath.In(scene), taps);
}

void Bot::ClearBarrier(Scene& scene, std::vector<Vector2>& taps) {
  BarrierController* barrier = Barrier(scene);
  GameManager* hub = GameManager::Find();
  if (!barrier || !hub) return;
  // Starting a barrier is checked against the cash held, while opening one has no price test.
  // Observe writes the lines for both.
  if (Active(startBarrierPath.In(scene)) && barrier->BarrierCashPrice() <= hub->database->cash)
    TapWhenReady(scene, startBarrierPath.In(scene), taps);
  if (Active(openBarrierPath.In(scene))) TapWhenReady(scene, openBarrierPath.In(scene), taps);
}

// Moves one tap at a time: open the panel, select the best hero, close the panel. Each call works
// out the best hero afresh, so no plan is needed.
void Bot::SelectBestHero(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  HeroCardManager* heroes = HeroCardManager::Instance;
  if (!heroes || !heroes->heroCards || heroes->cards.empty()) return;
  // The heroes' states are read from the store: looked at every heroInterval while the panel is shut.
  const bool open = Active(heroesPopupPath.In(scene));
  // The timer applies only to a shut panel; an open one is followed through at each look.
  if (!open && seconds < nextHeroCheck) return;
  if (!open) nextHeroCheck = seconds + heroInterval;
  // The owned hero whose cash bonus at level 0 is largest.
  int32_t best = HeroCardManager::noHero;
  float bestPercent = -1.0f;
  for (int32_t id = 0; id < static_cast<int32_t>(heroes->cards.size()); ++id) {
    if (heroes->StateOf(id) == HeroCardManager::notOwned) continue;
    const float percent = heroes->heroCards->cardDetails[static_cast<size_t>(id)].addCashPercent.cashPercentages.front();
    // The comparison is strict, so equal bonuses keep the lowest id. Starting from -1 lets a hero
    // with a bonus of 0 be chosen.
    if (percent > bestPercent) best = id, bestPercent = percent;
  }
  // Owning no hero counts as done too, so the panel is not opened for nothing and is closed if it
  // is open.
  const bool done = best == HeroCardManager::noHero || heroes->StateOf(best) == HeroCardManager::selected;
  if (!open) {
    if (!done) TapWhenReady(scene, heroesButtonPath.In(scene), taps);
    return;
  }
  if (done) {
    if (TapWhenReady(scene, heroesClosePath.In(scene), taps) && best != HeroCardManager::noHero)
      bought.push_back({seconds, "hero " + heroes->GetHeroNameById(best), 0.0});
    return;
  }
  // The card's place in the list is the hero's id, so hero 3 gives a path ending in "[3]/Select".
  const std::string select =
      Paths::heroes / "List/Cards/" + heroCardTemplateName + "[" + std::to_string(best) + "]/Select";
  TapWhenReady(scene, FindCached(scene, select), taps);
}

// The first ready chest, Bronze to Legendary, while the bar's marker shows one: open the chest panel,
// put the chest on display, claim it (into the inbox), close the panel.
bool Bot::PlanChestClaim(Scene& scene) {
  ChestManager* chests = ChestManager::Instance;
  if (!chests || !Active(chestMarkerPath.In(scene))) return false;
  for (int32_t kind = 0; kind < chestKinds; ++kind) {
    const auto chest = static_cast<ChestType>(kind);
    if (!chests->IsReady(chest)) continue;
    plan.taps = {std::string(Paths::chestsButton), Paths::chests / "Cards/" + ChestManager::NameOf(chest),
                 std::string(Paths::chestClaim), Paths::chests / frameClose};
    // The unlock moment is read now, while planning; a different one at the end shows that the
    // claim went through.
    plan.done = [this, chest, before = chests->UnlockMoment(chest)](double at) {
      if (ChestManager::Instance && ChestManager::Instance->UnlockMoment(chest) != before)
        bought.push_back({at, ChestManager::NameOf(chest) + " chest claimed", 0.0});
    };
    return true;
  }
  return false;
}

void Bot::TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps) {
  const std::vector<Station>& all = Stations(scene);
  // A new round starts only when the last one has been worked off and tapInterval has passed. It
  // lists the stations without a manager.
  if (stationsDue.empty() && seconds >= nextRound) {
    for (size_t i = 0; i < all.size(); ++i)
      if (!all[i].controller->managerController->hasManager) stationsDue.push_back(i);
    nextRound = seconds + tapInterval;
  }
  std::vector<size_t> waiting;
  for (const size_t due : stationsDue) {
    if (due >= all.size()) continue;  // a new scene, with fewer stations
    const GameObject* button = all[due].tap;
    TapTarget target = Aim(scene, button);
    // Points already queued were aimed at the present scroll: scroll only before the first.
    const bool scroll = target.offCanvas && taps.empty();
    if (scroll) {
      ScrollIntoView(*button);
      target = Aim(scene, button);
    }
    if (target.ready())
      taps.push_back(target.point);
    else if (target.offCanvas && !scroll)
      waiting.push_back(due);
  }
  stationsDue = std::move(waiting);
}

// Prints the lines in the order given, without sorting or adding up; an empty list still gets a
// line of its own.
void Bot::ReportPurchases(const std::vector<Purchase>& purchases, std::ostream& out) {
  if (purchases.empty()) {
    out << "bot: no purchases\n";
    return;
  }
  for (const Purchase& purchase : purchases)
    out << "bot: " << MinutesAndSeconds(purchase.at) << " " << purchase.what << " "
        << GameUtilities::Currencies::Convert(purchase.price) << "\n";
}
