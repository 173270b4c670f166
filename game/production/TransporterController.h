// One kitchen worker: walks to the stove, cooks, carries the dishes to the shaft, walks back.
#pragma once

#include <string_view>

#include "game/production/CrewMember.h"

class KitchenController;

class TransporterController : public CrewMember {
 public:
  static constexpr std::string_view cookingClip = workClip;

  KitchenController* kitchenController = nullptr;
  float cookingTime = 0.0f;  // seconds of the current cooking wait

  // Remembers the floor and takes the resting spot (where the worker stands now) and the floor's points.
  void Initialize(KitchenController& kitchen);
  // Starts one cycle when idle; nothing otherwise.
  void StartWorking() { StartCycle(); }
  // One cycle: to the stove, cook, to the shaft, drop, back to rest; again at once under a manager.
  Routine Working();

 protected:
  Routine Cycle() override { return Working(); }
  float BaseWalkingSpeed() const override;
  // The cooking clip sets cookingTime from the floor's numbers and the cooking boost.
  void OnWorkClip(float speed) override;
};
