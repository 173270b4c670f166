// The static instance field of a component that lives once per run: the first copy created
// registers itself, and a later copy destroys its own object.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

// Call from Awake. True when `self` is now the instance; false when another one was there first,
// in which case this copy's object is destroyed (at the end of the frame) and Awake should stop.
template <class T>
bool RegisterInstance(T*& slot, T& self) {
  if (slot && slot != &self) {
    self.scene().Destroy(self.gameObject());
    return false;
  }
  slot = &self;
  return true;
}

// Call from the destructor: forgets `self` when it is the instance.
template <class T>
void ForgetInstance(T*& slot, const T& self) {
  if (slot == &self) slot = nullptr;
}
