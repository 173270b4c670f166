// The open end of the kitchen stack, where the next floor is bought and every few floors a timed
// barrier must be cleared. For now the hub's two calls and the first tutorial hint; purchases, the
// countdown and its blocks come with the growth work.
#pragma once

#include "game/production/StackEnd.h"

class GameObject;
class TutorialGuide;

class BarrierController : public StackEnd {
 public:
  GameObject* tutorial_1 = nullptr;  // the first hint: buy a floor (scene)
  TutorialGuide* tutorial = nullptr;  // scene

  // Once at start, after the stations exist: shows the first hint while that step is open.
  void Initialize() override;
  // After every change of floors or barrier state.
  void Refresh() override;
};
