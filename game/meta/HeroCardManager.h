// The hero collection's answer to "how much does this gain become?". For now no hero card is ever
// active, so every gain comes back unchanged; the collection itself comes with the meta work.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class HeroCardManager : public Component {
 public:
  // The scene's one manager, set when the component is created; a second copy removes itself.
  static inline HeroCardManager* Instance = nullptr;

  ~HeroCardManager() override;

  // A gain with the active hero's bonus applied; unchanged while no hero is active.
  double GetCashAfterAdd(double amount) const { return amount; }
  int32_t GetDiamondAfterAdd(int32_t amount) const { return amount; }
  int32_t GetStaminaAfterAdd(int32_t amount) const { return amount; }

 protected:
  void Awake() override;
};
