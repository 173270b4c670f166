// The first scene's component: a progress bar that runs for `loadingTime` seconds, then lets the
// scene named "Game" in.
#pragma once

#include <string>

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

  // The scene being loaded, and whether it may come in; the host builds it when it does.
  const std::string& pendingScene() const { return pending; }
  bool activationAllowed() const { return allowActivation; }

 protected:
  void Start() override;

 private:
  Routine Run();

  std::string pending;
  bool allowActivation = false;
};
