// The floating amount over the restaurant counter: shows a delivery, then goes back to the pool
// when its animation has played.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class Text;

class JumpCash : public Component {
 public:
  Text* cashText = nullptr;  // scene
  // The label's rise-and-fade animation, of which only the clip's length matters here: it is held
  // as that length, in seconds (scene).
  float anim = 0.0f;

  // Shows `cash` in the short money text and starts the removal sequence.
  void Init(double cash);
  // Waits `time` seconds of frames, then gives the label back to the pool.
  Routine DestroySelf(float time);
};
