// A station's manager slot: empty, or holding one manager who keeps the station working and whose
// skill the player activates. The skill sets one effect in the station's boost holder for its
// duration; then the manager rests for its cooldown and is ready again. The state, the seconds left
// and the stamp of the current period live in the manager's saved profile, so placing a manager in
// a slot (every assignment, and every start) catches up on the time since that stamp.
//
//   Ready --activate--> Boosting --duration over--> Cooldown --rest over--> Ready
//   Boosting --unassign--> Cooldown (the full rest from that moment)
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

class BoostController;
class GameManager;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
struct ManagerProfile;

class ManagerController : public Component {
 public:
  // Scene.
  Text* timeText = nullptr;         // seconds left of the active period or the rest; empty when ready
  Image* skillSprite = nullptr;     // the manager's lit skill icon
  GameObject* activeButton = nullptr;  // the activation button, shown while the manager is ready
  GameObject* emptyManager = nullptr;  // the look of an empty slot
  GameObject* targetManager = nullptr;  // the manager's figure and its surroundings
  GameObject* boostEffect = nullptr;    // shown while the skill is active
  BoostController* boostController = nullptr;  // the station's holder
  SkeletonAnimation* skeletonGraphic = nullptr;  // the manager; its skin follows the grade
  GameManager* gameManager = nullptr;  // the hub, for repricing when a price reduction starts or ends

  ManagerProfile* managerProfile = nullptr;  // the assigned manager; set by the hub or the manager panel
  bool hasManager = false;
  // The station's start operation, installed by the station when it initialises.
  std::function<void()> managerAssign;
  RoutineHandle cooldown;
  RoutineHandle boosting;

  // Puts the manager held in managerProfile to work: its look, the catch-up from its stamp (a
  // stamp in the future counts as no time passed), its countdown, and the station's start.
  void ManagerAssign();
  // Empties the slot. A manager taken off in its active period starts its full rest now.
  void ManagerUnassign();
  // Starts the skill of a ready manager; nothing on an empty slot or for a manager not ready.
  void ManagerActivate();
  // Writes the skill's effect into the station's boost holder.
  void ActiveSkill();

  Routine Boosting();
  Routine Cooldown();

 private:
  int32_t Duration() const;
  int32_t CooldownLength() const;
  // Tells the wallet's subscribers to price again, when the skill is a price reduction.
  void RepriceIfUpgradeCost();
  void ShowCountdown();

  const WaitForSeconds waitForSeconds{1.0f};
};
