// The keyboard turned into the keys the game sees: Escape, Tab and Shift+Tab, Enter and the arrows by
// name, and everything else by the character it types (so "?" is "?" on every layout). A key held
// down repeats only when it is an arrow: a held letter opens its panel once.
#pragma once

#include <optional>

#include "engine/Key.h"

union SDL_Event;

class KeyInput {
 public:
  // The key an SDL event stands for; nullopt for every other event and for the repeats it drops.
  std::optional<Key> Translate(const SDL_Event& event);

 private:
  // The last key-down was a repeat: the text it types is dropped too (SDL sends the key-down first).
  bool repeating = false;
};
