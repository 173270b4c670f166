// The first-game tutorial in one place: the stations report what happened, and this decides which
// of the six steps' hints show and which steps are finished (the progress lives in the saved state,
// through the hub). Showing a hint and finishing a step are reported to the tracking hook.
//
//   step  hint                              shown                                  finished by
//   1     the barrier's tutorial_1          while open                             a floor bought with cash
//   2     every floor's tutorial_2          while open                             a floor starting its workers
//   3     the elevator's tutorial_3         when 2 is done; at each floor stock    the elevator starting, 2 done
//   4     the restaurant's hint             when 3 is done; when the elevator's    the restaurant starting
//                                           stock grows
//   5     the first floor's tutorial_5      when 4 is done; after each delivery    a floor's manager panel, 4 done
//   6     the manager panel's hint          (the manager panel)                    a manager hired with cash
#pragma once

#include <cstdint>

#include "engine/Component.h"

class GameManager;
class GameObject;
class KitchenController;
class StationController;

class TutorialGuide : public Component {
 public:
  GameManager* gameManager = nullptr;  // scene

  bool IsOpen(int32_t step) const;

  // At the start of the barrier, of a floor and of the elevator: their hints for the open steps.
  void BarrierReady(GameObject& hint);
  void FloorReady(KitchenController& floor);
  void ElevatorReady();
  // What the stations and the barrier do.
  void FloorBought(GameObject& hint);
  void FloorStarted(KitchenController& floor);
  void FloorStockChanged();
  void ElevatorStarted();
  void ElevatorStockGrew();
  void RestaurantStarted();
  void Delivered();
  void ManagerPanelOpened(const StationController& station);
  // The manager panel: its hint and its video hire button at start, its hint when it opens for a
  // floor, and the cash hire press, which finishes the hiring step whether or not it hired.
  void ManagerPanelStarted(GameObject& hint, GameObject& videoHire);
  void ManagerPanelShown(const StationController& station, GameObject& hint);
  void CashHirePressed(GameObject& hint, GameObject& videoHire);

 private:
  // Shows the hint and reports the step's start.
  void ShowHint(int32_t step, GameObject& hint);
  // ShowHint when `show`, otherwise hides the hint.
  void ShowWhile(int32_t step, GameObject& hint, bool show);
  // Records the step, hides its hint and reports it.
  void Finish(int32_t step, GameObject& hint);
};
