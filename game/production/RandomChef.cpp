// The chef's random choice of cooking animation, one every changeTime seconds.
#include "game/production/RandomChef.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"

void RandomChef::Start() {
  animator = gameObject().GetComponent<SkeletonAnimation>();
  waitForSeconds = WaitForSeconds{static_cast<float>(changeTime)};
  if (!animator || animations.empty()) return;
  // With a single name there is nothing different to draw: it is started once and keeps playing.
  if (animations.size() < 2)
    animator->SetAnimation(0, animations.front(), true);
  else
    StartCoroutine(PlayAnimation());
}

void RandomChef::SetSpeed(int32_t value) {
  if (animator) animator->timeScale = static_cast<float>(value);
}

Routine RandomChef::PlayAnimation() {
  const auto count = static_cast<int32_t>(animations.size());
  while (true) {
    int32_t index = lastIndex;
    while (index == lastIndex) index = Random::Shared().Range(0, count);
    lastIndex = index;
    animator->SetAnimation(0, animations[index], true);
    co_await waitForSeconds;
  }
}
