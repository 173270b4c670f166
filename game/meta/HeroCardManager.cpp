// Registering the scene's one hero collection.
#include "game/meta/HeroCardManager.h"

#include "game/data/InstanceSlot.h"

HeroCardManager::~HeroCardManager() { ForgetInstance(Instance, *this); }

void HeroCardManager::Awake() { RegisterInstance(Instance, *this); }
