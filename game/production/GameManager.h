// The hub of the production chain: builds the stations from the saved state at start, and is the
// one place where the wallet changes. Also computes the idle cash rate, adds kitchen floors and
// keeps the tutorial progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/Subscribers.h"
#include "game/data/SavedEnums.h"

class BoostManager;
class ElevatorController;
class GameObject;
class KitchenController;
class RestaurantController;
class StackEnd;
class Space;
class StationController;
class TutorialGuide;
class Text;
struct Configuration;
struct Database;
struct Restaurant;

class GameManager : public Singleton<GameManager> {
 public:
  // Set by the scene.
  Text* idleCashText = nullptr;
  // The labels showing the wallet. The hub never writes them: at start each gets a WalletLabel that
  // follows the wallet's events, so the panel holding a label owns what it shows.
  Text* mainScreenCash = nullptr;
  Text* shopScreenCash = nullptr;
  Text* mainScreenDiamond = nullptr;
  Text* shopScreenDiamond = nullptr;
  std::string floorTemplate;  // name of the template a kitchen floor is copied from
  GameObject* kitchenContent = nullptr;
  StackEnd* barrier = nullptr;  // the barrier
  BoostManager* boostManager = nullptr;
  const Configuration* configuration = nullptr;
  float floorDistance = 0.0f;  // world units between two floors
  ElevatorController* elevator = nullptr;
  RestaurantController* restaurant = nullptr;
  TutorialGuide* tutorial = nullptr;  // the stations report to it
  Space* worldSpace = nullptr;  // the stack's scrolling space: its range grows with the floors
  float viewBottomMargin = 0.0f;  // world units at the bottom of the view that a bar covers

  // Taken from DataManager at start.
  Database* database = nullptr;
  // Entry i is floor i. The elevator keeps a pointer to this very list, so it sees new floors at once.
  std::vector<KitchenController*> kitchenController;
  // The wallet's events, raised for every change and once at start: the labels showing the wallet
  // (WalletLabel) and whatever depends on what the player can afford listen to them.
  Subscribers<double> onCashChange;      // the new wallet cash
  Subscribers<int32_t> onDiamondChange;  // the new diamond count
  Subscribers<double> onIdleCashChange;  // the new idle cash rate

  // Adds `amount` rounded down to a whole number (negative: a payment). A gain passes through the
  // active hero's bonus. Raises onCashChange with the new cash.
  void SetCash(double amount);
  // Adds `amount` (negative: a payment); a gain passes through the active hero's bonus. Raises
  // onDiamondChange with the new count.
  void SetDiamond(int32_t amount);
  // Whether the wallet may pay `price` for an upgrade or a hire. Before the first kitchen floor
  // exists cash buys only that floor (the barrier's own price check): nothing earns without a floor,
  // so anything bought first could leave a new player short of it for good.
  bool CanSpend(double price) const;
  // Idle cash per second: a share of the slowest stage, when the elevator and the restaurant are
  // both managed; counted over the managed floors only. Stored in the save and raised.
  void IdleCashCompute();
  // One more kitchen floor at level 1, at the end of the list.
  void UnlockKitchen();
  // Raises the wallet's events again with its unchanged amounts and shows the idle rate again.
  void ShowAmounts();
  // Those, the stations' stocks and the barrier's prices: after the player changes how amounts are
  // written. (What crew and cabins carry shows anew with their next load.)
  void ShowStationAmounts();

  bool IsDoneTutorial(int32_t index) const;
  void TutorialDone(int32_t index);

  // Start-up steps.
  void InitKitchen();
  void InitElevator();
  void InitRestaurant();
  void InitManager();

  Restaurant& CurrentRestaurant() const;
  // The station a saved manager names: the restaurant, the elevator or floor `kitchenFloor`; none
  // for a floor that does not exist.
  StationController* StationAt(Location location, int32_t kitchenFloor) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Copies the floor template into kitchenContent as its second child, placed as the next floor.
  KitchenController& CreateFloor();
  // "Offline " + the idle rate: what offline pay gives per second.
  void ShowIdleCash();
  // Gives each wallet label the scene set its WalletLabel.
  void FollowWallet();
};
