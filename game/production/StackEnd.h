// The open end of the kitchen stack as the hub sees it (the barrier, where floors are bought): started
// once after the stations, and refreshed after every new floor.
#pragma once

#include "engine/Component.h"

class StackEnd : public Component {
 public:
  virtual void Initialize() = 0;
  virtual void Refresh() = 0;
};
