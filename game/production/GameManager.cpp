// The hub's start-up order, the wallet, the idle rate, new floors and the tutorial flags.
#include "game/production/GameManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "game/boosts/BoostManager.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/meta/HeroCardManager.h"
#include "game/production/ElevatorController.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/RestaurantController.h"
#include "game/production/StackEnd.h"
#include "game/production/WalletLabel.h"

namespace {
constexpr int targetFrameRate = 60;

void Show(Text* label, std::string_view text) {
  if (label) GameUtilities::String::ToText(*label, text);
}

// The whole part of a cash change, with the hero's bonus on a gain. Inside the 32-bit range this is
// the int32 rule exactly; beyond it (late-game deliveries) the whole part stays a double.
double WholeCashChange(double amount) {
  // Flooring goes downward for losses too: a gain of 2.5 adds 2, a loss of -2.5 takes 3.
  const double whole = std::floor(amount);
  // NaN has to be caught before the range test: it fails both comparisons and would be logged as
  // an unbounded change.
  if (std::isnan(whole)) return 0;  // as the int32 conversion reads NaN
  const bool inRange = whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max();
  if (!inRange && !std::isfinite(whole)) {
    Logs::ShowGameError("a cash change of unbounded size was ignored");
    return 0;
  }
  const double n = inRange ? static_cast<double>(Number::ToInt32(whole)) : whole;
  // Losses and zero leave before the hero's bonus, so a price is taken at its plain amount.
  if (n <= 0) return n;
  return HeroCardManager::Instance ? HeroCardManager::Instance->GetCashAfterAdd(n) : n;
}
}  // namespace

void GameManager::Awake() { Application::targetFrameRate = targetFrameRate; }

void GameManager::Start() {
  database = DataManager::Instance().database.get();
  assert(database && configuration && kitchenContent && elevator && restaurant && barrier && boostManager && tutorial);
  ShowIdleCash();
  // The order matters. The elevator's numbers depend on how many floors there are, so the floors
  // come first, and the managers come after all stations because StationAt looks floors up in the
  // filled list and each slot needs its station initialized.
  InitKitchen();
  InitElevator();
  InitRestaurant();
  InitManager();
  barrier->Initialize();
  boostManager->Initialize();
  // The labels are attached before the first raises, so they already exist when the loaded amounts
  // go out.
  FollowWallet();
  onCashChange.Raise(database->cash);
  onDiamondChange.Raise(database->diamond);
}

void GameManager::FollowWallet() {
  for (Text* label : {mainScreenCash, shopScreenCash})
    if (label) label->gameObject().AddComponent<WalletLabel>(*this, *label, WalletLabel::Shows::Cash);
  for (Text* label : {mainScreenDiamond, shopScreenDiamond})
    if (label) label->gameObject().AddComponent<WalletLabel>(*this, *label, WalletLabel::Shows::Diamond);
}

Restaurant& GameManager::CurrentRestaurant() const { return database->Current(); }

// Reads the list's size as the new floor's index, so callers append the floor only afterwards.
// With two floors listed, the third is placed at -2 * floorDistance.
KitchenController& GameManager::CreateFloor() {
  GameObject& floor = scene().Instantiate(floorTemplate, kitchenContent);
  // Each new floor enters at child index 1 and pushes earlier ones back, so child order does not
  // follow floor order; kitchenController does.
  floor.SetSiblingIndex(1);
  // Floor i stands i spacings under the container's origin, whatever its place among the children.
  floor.localPosition = {0.0f, -floorDistance * static_cast<float>(kitchenController.size()), 0.0f};
  if (worldSpace) {
    // The view scrolls down far enough to show the new floor and the block under it.
    const float bottom = floor.position().y - floorDistance;
    // With a bottom of -14, a view 10 units high and a margin of 1, the limit is 14 - 10 + 1 = 5.
    // A stack that fits the view gives 0.
    worldSpace->scrollMax = std::max(0.0f, -bottom - Space::canvasHeight / worldSpace->pixelsPerUnit + viewBottomMargin);
  }
  KitchenController* kitchen = floor.GetComponent<KitchenController>();
  assert(kitchen && "the floor template carries a KitchenController on its top object");
  return *kitchen;
}

void GameManager::InitKitchen() {
  kitchenController.clear();
  for (const auto& data : CurrentRestaurant().kitchen) {
    KitchenController& kitchen = CreateFloor();
    kitchen.kitchenData = data.get();
    kitchen.Initialize();
    kitchenController.push_back(&kitchen);
  }
}

void GameManager::InitElevator() {
  elevator->elevatorData = &CurrentRestaurant().elevator;
  // The elevator gets the address of the list, not a copy, so a floor that UnlockKitchen appends
  // is seen by a trip already under way.
  elevator->kitchenController = &kitchenController;
  elevator->Initialize();
}

void GameManager::InitRestaurant() {
  restaurant->restaurantData = &CurrentRestaurant().restaurant;
  restaurant->Initialize();
}

void GameManager::InitManager() {
  for (const auto& profile : CurrentRestaurant().profile) {
    if (!profile->assign) continue;
    StationController* station = StationAt(profile->location, profile->kitchenFloor);
    if (!station) {
      Logs::ShowGameError("a saved manager works on floor " + Number::ToText(profile->kitchenFloor) +
                          ", which does not exist; left unassigned");
      continue;
    }
    if (station->managerController->hasManager) {
      // Two saved managers claim one slot: the first in the list keeps it.
      profile->assign = false;
      Logs::ShowGameError("two saved managers were assigned to one station; the later one is kept idle");
      continue;
    }
    station->managerController->managerProfile = profile.get();
    station->managerController->ManagerAssign();
  }
}

StationController* GameManager::StationAt(Location location, int32_t kitchenFloor) const {
  switch (location) {
    case Location::Restaurant:
      return restaurant;
    case Location::Elevator:
      return elevator;
    case Location::Kitchen:
      // Floors count from zero: with three floors, 0 to 2 find a station and 3 gives nullptr,
      // which InitManager skips.
      if (kitchenFloor >= 0 && kitchenFloor < static_cast<int32_t>(kitchenController.size()))
        return kitchenController[kitchenFloor];
      return nullptr;
  }
  return nullptr;
}

void GameManager::SetCash(double amount) {
  // The amount is a change to the balance, not a new balance. Nothing here compares it with what
  // is left, so a price has to pass CanSpend first.
  database->cash += WholeCashChange(amount);
  onCashChange.Raise(database->cash);
}

// Only a gain meets the hero's bonus. The sum stops at the int32 limit instead of wrapping around.
void GameManager::SetDiamond(int32_t amount) {
  const int32_t change =
      amount > 0 && HeroCardManager::Instance ? HeroCardManager::Instance->GetDiamondAfterAdd(amount) : amount;
  database->diamond = Number::AddSaturated(database->diamond, change);
  onDiamondChange.Raise(database->diamond);
}

// Before the first floor exists every price is refused, even zero. A price equal to the balance is
// accepted.
bool GameManager::CanSpend(double price) const { return !kitchenController.empty() && price <= database->cash; }

// The slowest link sets the rate, and without a manager at both the elevator and the restaurant it
// is zero. Managed floors giving 300 and 200 make 500; with an elevator at 400 and a restaurant at
// 450 the bottleneck is 400, and an idleCashRate of 10 yields 40.
void GameManager::IdleCashCompute() {
  double rate = 0;
  if (elevator->managerController->hasManager && restaurant->managerController->hasManager) {
    double managedOutput = 0;
    for (const KitchenController* kitchen : kitchenController)
      if (kitchen->managerController->hasManager) managedOutput += kitchen->kitchenProperties.totalExtraction;
    double bottleneck = std::min(managedOutput, elevator->elevatorProperties.transportation);
    bottleneck = std::min(bottleneck, restaurant->restaurantProperties.transportation);
    rate = Number::RoundHalfEven(bottleneck / 100.0 * configuration->general.idleCashRate);
  }
  // Stored first, because ShowIdleCash reads the rate back from the record.
  CurrentRestaurant().idleCash = rate;
  onIdleCashChange.Raise(rate);
  ShowIdleCash();
}

void GameManager::UnlockKitchen() {
  KitchenController& kitchen = CreateFloor();
  auto data = std::make_unique<KitchenData>();
  data->level = 1;
  // Taken before the floor is appended, so it is the zero-based index StationAt expects.
  data->floor = static_cast<int32_t>(kitchenController.size());
  data->cash = 0;
  kitchen.kitchenData = data.get();
  kitchen.Initialize();
  // The floor keeps a plain pointer to the record. Moving the unique_ptr into the list hands over
  // ownership but leaves the record at the same address, so that pointer stays valid.
  CurrentRestaurant().kitchen.push_back(std::move(data));
  kitchenController.push_back(&kitchen);
  barrier->Refresh();
  // StartTransport does nothing while there are no floors, so a manager assigned earlier could not
  // start a trip; the first floor starts it here. Later floors need no start, since managed trips
  // repeat by themselves.
  if (kitchenController.size() == 1 && elevator->managerController->hasManager) elevator->StartTransport();
}

bool GameManager::IsDoneTutorial(int32_t index) const {
  return std::find(database->tutorialCompleted.begin(), database->tutorialCompleted.end(), index) != database->tutorialCompleted.end();
}

void GameManager::TutorialDone(int32_t index) {
  // Each index is stored once, so repeating the call for a finished step changes nothing.
  if (!IsDoneTutorial(index)) database->tutorialCompleted.push_back(index);
}

void GameManager::ShowAmounts() {
  onDiamondChange.Raise(database->diamond);
  onCashChange.Raise(database->cash);
  ShowIdleCash();
}

void GameManager::ShowIdleCash() {
  Show(idleCashText, "Offline " + GameUtilities::Currencies::Convert(CurrentRestaurant().idleCash) + "/s");
}

// Redraws from the stored values and changes none of them; the idle rate is shown as last
// computed, not worked out again.
void GameManager::ShowStationAmounts() {
  ShowAmounts();
  for (KitchenController* kitchen : kitchenController) kitchen->ShowStock();
  elevator->ShowStock();
  barrier->Refresh();
}
