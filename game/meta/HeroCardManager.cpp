// Registering the scene's one hero collection.
#include "game/meta/HeroCardManager.h"

#include "game/core/InstanceSlot.h"

HeroCardManager::~HeroCardManager() { ForgetInstance(Instance, *this); }

void HeroCardManager::Awake() { RegisterInstance(Instance, *this); }
