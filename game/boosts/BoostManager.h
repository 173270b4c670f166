// The income boosts and their multiplier `totalEffective`, read by the restaurant counter at every
// hand-over. For now only the permanent online factor; item and video boosts, their countdown and
// displays come with the growth work.
#pragma once

#include <cstdint>

#include "engine/Component.h"

struct Configuration;

class BoostManager : public Component {
 public:
  // The scene's one boost queue, set when the component is created; a second copy removes itself.
  static inline BoostManager* instance = nullptr;

  const Configuration* configuration = nullptr;  // scene
  int32_t totalEffective = 1;                    // current income multiplier

  ~BoostManager() override;

  // Once at start, from the hub: takes the current multiplier.
  void Initialize();
  void TotalEffectiveCompute();

 protected:
  void Awake() override;
};
