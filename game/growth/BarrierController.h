// The open end of the kitchen stack, where the next floor is bought and every few floors a timed
// barrier must be cleared. For now the hub's two calls only; purchases, the countdown and its
// blocks come with the growth work.
#pragma once

#include "engine/Component.h"

class BarrierController : public Component {
 public:
  // Once at start, after the stations exist.
  void Initialize();
  // After every change of floors or barrier state.
  void Refresh();
};
