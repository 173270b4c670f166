// The floating delivery label's text and its timed return to the pool.
#include "game/production/JumpCash.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/data/GameUtilities.h"
#include "game/production/ObjectPool.h"

void JumpCash::Init(double cash) {
  GameUtilities::String::ToText(*cashText, GameUtilities::Currencies::Convert(cash));
  StartCoroutine(DestroySelf(anim));
}

Routine JumpCash::DestroySelf(float time) {
  float remaining = time;
  while (remaining > 0.0f) {
    co_await NextFrame{};
    remaining -= Time::deltaTime();
  }
  ObjectPool::Despawn(gameObject());
}
