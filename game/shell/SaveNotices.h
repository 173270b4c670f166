// Tells the player about the save in the game's notice: what happened to it before the game opened
// (a damaged file kept aside, an unreadable state), and a save that failed during play.
#pragma once

#include <string>

#include "engine/Component.h"
#include "game/core/Subscribers.h"

class SaveNotices : public Component {
 public:
  // What the program found before the scene was built (the save file was damaged and set aside);
  // empty when nothing happened.
  std::string startNotice;

 protected:
  // Shows the start's notices together and listens for failed saves from then on.
  void Start() override;
  void OnDestroy() override;

 private:
  // Shows `text` in the notice; only logged where the scene has no notice dialog.
  static void Tell(const std::string& text);

  Subscribers<const std::string&>::Id subscription = 0;
  bool subscribed = false;
};
