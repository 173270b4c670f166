// A key as the game sees it: a named key (Escape, Tab, the arrows) or the character a key typed,
// whatever the keyboard's layout. A front end makes them; the scene's key listeners read them.
#pragma once

#include <cstdint>
#include <string>

struct Key {
  enum class Name : uint8_t { Character, Escape, Tab, BackTab, Enter, Up, Down, Left, Right };

  Name name = Name::Character;
  char32_t character = 0;  // for Name::Character: the character typed, letters in lower case

  // The key that typed `c`; a capital letter counts as its small one, so Caps Lock and Shift do not
  // change which hotkey a letter is.
  static constexpr Key Typed(char32_t c) { return {Name::Character, c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c}; }
  static constexpr Key Named(Name name) { return {name, 0}; }

  friend constexpr bool operator==(const Key&, const Key&) = default;
};

// How a key is written for the player: "O", "?", "Space", "Esc", "Tab", "Shift+Tab", "Up".
std::string KeyText(Key key);
