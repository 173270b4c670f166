// The panel that invites the player to rate the game on its store page.
#pragma once

#include <string>

#include "engine/Component.h"

class GameObject;

class Rating : public Component {
 public:
  GameObject* popup = nullptr;
  std::string marketURL;  // the game's store page

  // Opens or closes the panel; opening reports it to the tracking hooks.
  void Show(bool value);
  // Closes the panel and opens the store page (only an http or https address; else an error is logged).
  void Rate();
  void Close();
};
