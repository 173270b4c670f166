// The first scene's component: a progress bar that runs for `loadingTime` seconds, then lets the
// scene named "Game" in.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class Image;
class Text;

class Loading : public Component {
 public:
  static constexpr const char* gameScene = "Game";

  float loadingTime = 2.0f;  // seconds the bar runs
  Text* progressText = nullptr;
  Image* progressFill = nullptr;

 protected:
  void Start() override;

 private:
  Routine Run();
};
