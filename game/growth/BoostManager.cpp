// The income multiplier, for now the permanent online factor alone.
#include "game/growth/BoostManager.h"

#include <cassert>

#include "game/data/Configuration.h"
#include "game/data/InstanceSlot.h"

BoostManager::~BoostManager() { ForgetInstance(instance, *this); }

void BoostManager::Awake() { RegisterInstance(instance, *this); }

void BoostManager::Initialize() { TotalEffectiveCompute(); }

void BoostManager::TotalEffectiveCompute() {
  assert(configuration);
  totalEffective = configuration->boost.onlineBoostEffective;
}
