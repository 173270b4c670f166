// Registration of the one tracking instance and the first-run flag.
#include "game/shell/Tracking.h"

#include "engine/KeyValueStore.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Logs.h"

Tracking::~Tracking() { ForgetInstance(instance, *this); }

void Tracking::Awake() { RegisterInstance(instance, *this); }

void Tracking::Start() {
  first = !store.HasKey(firstSessionKey);
  if (first && !store.SetInt(firstSessionKey, 1)) Logs::ShowGameError("could not record the first session: " + store.LastError());
}
