// The chef's random choice of cooking animation, one every changeTime seconds.
#include "game/production/RandomChef.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"

void RandomChef::Start() {
  animator = gameObject().GetComponent<SkeletonAnimation>();
  waitForSeconds = WaitForSeconds{static_cast<float>(changeTime)};
  if (animator && !animations.empty()) StartCoroutine(PlayAnimation());
}

void RandomChef::SetSpeed(int32_t value) {
  if (animator) animator->timeScale = static_cast<float>(value);
}

// With a single name there is nothing different to draw: it keeps playing that one.
Routine RandomChef::PlayAnimation() {
  const int32_t count = static_cast<int32_t>(animations.size());
  while (true) {
    int32_t index = 0;
    if (count >= 2) do
        index = Random::Shared().Range(0, count);
      while (index == lastIndex);
    lastIndex = index;
    animator->SetAnimation(0, animations[index], true);
    co_await waitForSeconds;
  }
}
