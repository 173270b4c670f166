// The income multiplier, for now the permanent online factor alone.
#include "game/boosts/BoostManager.h"

#include <cassert>

#include "game/core/InstanceSlot.h"
#include "game/data/Configuration.h"

BoostManager::~BoostManager() { ForgetInstance(instance, *this); }

void BoostManager::Awake() { RegisterInstance(instance, *this); }

void BoostManager::Initialize() { TotalEffectiveCompute(); }

void BoostManager::TotalEffectiveCompute() {
  assert(configuration);
  totalEffective = configuration->boost.onlineBoostEffective;
}
