// The components that hear the keys pressed: the only way a front end's keys reach the scene.
#pragma once

#include "engine/Component.h"
#include "engine/Key.h"

class Scene;

class KeyListener : public Component {
 public:
  // One key pressed, before the frame it was pressed for runs (where taps are applied, too).
  virtual void OnKey(Key key) = 0;
};

// Sends `key` to every enabled KeyListener on an object active in the hierarchy and not being
// destroyed, in hierarchy order; a listener disabled by an earlier one of the same key is skipped.
// What a listener throws is logged and the rest still hear the key.
void SendKey(const Scene& scene, Key key);
