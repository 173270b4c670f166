// A decorative chef that switches between its cooking animations at random, never repeating one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class SkeletonAnimation;

class RandomChef : public Component {
 public:
  int32_t lastIndex = 0;
  SkeletonAnimation* animator = nullptr;  // found on the same object at start
  WaitForSeconds waitForSeconds;
  int32_t changeTime = 0;  // seconds per animation (scene)
  std::vector<std::string> animations{"Making_01", "Making_02", "Making_03", "Making_04"};

  void SetSpeed(int32_t value);

 protected:
  void Start() override;

 private:
  // Plays a name other than the last for changeTime seconds, then the next; needs two names or more.
  Routine PlayAnimation();
};
