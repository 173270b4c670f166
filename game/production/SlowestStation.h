// Marks the station that holds the tower back, so a player sees what to upgrade: the slowest of the
// kitchen floors together, the elevator and the restaurant, by the per-second numbers the overview
// lists (the floors' summed totalExtraction, the elevator's and the restaurant's transportation).
// When the floors are the slowest, the floor with the least output carries the mark. Nothing is
// marked before the first floor. Found again whenever the wallet changes, which every upgrade and
// every new floor does.
#pragma once

#include "engine/Component.h"

class GameManager;
class StationController;

class SlowestStation : public Component {
 public:
  GameManager* hub = nullptr;  // scene

  // The station that carries the mark now; null before the first floor.
  StationController* Find() const;
  void Refresh();

 protected:
  void Start() override;
};
