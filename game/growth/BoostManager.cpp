// The income multiplier, for now the permanent online factor alone.
#include "game/growth/BoostManager.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/data/Configuration.h"

BoostManager::~BoostManager() {
  if (instance == this) instance = nullptr;
}

void BoostManager::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void BoostManager::Initialize() { TotalEffectiveCompute(); }

void BoostManager::TotalEffectiveCompute() {
  assert(configuration);
  totalEffective = configuration->boost.onlineBoostEffective;
}
