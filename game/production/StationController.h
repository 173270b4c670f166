// What every station of the chain shares (a kitchen floor, the elevator, the restaurant): its level
// and the saved record it lives in, the level label, the 1/10/50 affordable-levels markers, the boost
// holder, the manager slot, the repricing when the wallet changes, the refresh after an upgrade, and
// the tap that starts its work. Each kind adds only its own work.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "game/data/SavedEnums.h"
#include "game/production/StationNumber.h"

class BoostController;
class GameManager;
class GameObject;
class ManagerController;
class StationPanel;
class Text;

class StationController : public Component {
 public:
  // Scene: the station's frame (built by one builder for every kind).
  Text* levelText = nullptr;             // "Level " + level, on one line
  std::array<GameObject*, 3> levelUp{};  // shown when 1, 10 and 50 levels are affordable
  GameObject* slowestMark = nullptr;     // shown while the station holds the tower back (SlowestStation)
  BoostController* boostController = nullptr;
  ManagerController* managerController = nullptr;
  StationPanel* upgradePopup = nullptr;  // the station's upgrade panel
  StationPanel* managerPopup = nullptr;  // the manager panel
  // The hub: the wallet, the tutorial and the other stations are reached through it. The scene sets
  // it on the elevator and the restaurant; the hub sets it on each floor it copies.
  GameManager* gameManager = nullptr;
  // Scene: how far each further crew member's figure stands beside its own point (world units), so
  // members that meet at the same point are seen apart; the walk itself is not moved.
  float crewFigureStagger = 0.0f;

  virtual Location location() const = 0;
  // The saved level, and the floor whose price table applies (0 for the elevator and the restaurant).
  int32_t level() const { return *levelRecord; }
  virtual int32_t floor() const { return 0; }

  // The working numbers its upgrade panel shows, in the panel's row order: as the station holds them
  // now, and as they would be at `atLevel`.
  virtual StationNumbers Numbers() const = 0;
  virtual StationNumbers NumbersAt(int32_t atLevel) const = 0;

  // The player's tap on the station, and the manager slot's start action.
  virtual void StartWork() = 0;
  // After the saved level has risen: the station's numbers again, its own additions (more workers),
  // and the level label.
  void Upgrade();
  // Adds `levels` to the saved level, then Upgrade.
  void RaiseLevel(int32_t levels);
  // Open the station's upgrade panel and the manager panel for it (its two buttons).
  void ShowProperties();
  void ShowManagerProfile();
  // Shows how many levels the wallet can buy.
  void OnCashChange(double cash);
  // The price of one level from the present one, less the station's reduction: GetUpgradePrice's,
  // worked out again only when the level, the reduction or the floor changed (the wallet changes at
  // every delivery, and the bot looks ten times a second).
  double NextLevelPrice() const;

 protected:
  // The first steps of every station's Initialize: remembers the saved level, installs StartWork as
  // the manager slot's start action, subscribes to the wallet, shows the level and resets the boost
  // holder.
  void InitializeStation(int32_t& savedLevel);
  // The station's numbers at its level (its properties record).
  virtual void ComputeProperties() = 0;
  // What an upgrade adds beyond new numbers (more workers or waiters); nothing by default.
  virtual void AfterUpgrade() {}
  // A copy of `templateName` in `group` at the world position `at`, at scale 1: a new worker or waiter,
  // the `index`-th of the station, its figure facing right and staggered by the index.
  GameObject& AddCrewMember(const std::string& templateName, GameObject& group, Vector3 at, int32_t index);

 private:
  void ShowLevel();
  int32_t* levelRecord = nullptr;
  mutable struct {
    int32_t level = -1;
    int32_t reduce = 0;
    int32_t floor = 0;
    double price = 0.0;
  } priced;
};
