// Registration of the one tracking instance and the first-run flag.
#include "game/shell/Tracking.h"

#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/shell/Logs.h"

Tracking::~Tracking() {
  if (instance == this) instance = nullptr;
}

void Tracking::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void Tracking::Start() {
  first = !store.HasKey(firstSessionKey);
  if (first && !store.SetInt(firstSessionKey, 1)) Logs::ShowGameError("could not record the first session: " + store.LastError());
}
