// Registering the scene's one hero collection.
#include "game/meta/HeroCardManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

HeroCardManager::~HeroCardManager() {
  if (Instance == this) Instance = nullptr;
}

void HeroCardManager::Awake() {
  if (Instance && Instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  Instance = this;
}
