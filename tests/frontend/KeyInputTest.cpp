// SDL's keyboard events as the game's keys: named keys from key-downs, characters from text events,
// and repeats only for the arrows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <optional>

#include "frontend/KeyInput.h"

namespace {

// Feeds hand-filled SDL events, made by KeyDown and Text, straight into KeyInput::Translate and
// compares the key that comes back, or nullopt for none. Named keys come from key-downs and
// characters from text events. Translate carries state from a key-down to the text that follows
// it, so the order of calls matters where one KeyInput takes several events.
SDL_Event KeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so the text stays terminated even
  // when cut short.
  std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
  return event;
}

// A text event counts only if it is exactly one whole UTF-8 character: bytes C3 A9 give U+00E9,
// while C3 alone or "ab" gives nothing. Capitals come out in lower case, so "O" and "o" are the
// same key.
TEST(KeyInputTest, EachEventBecomesTheKeyItStandsFor) {
  using N = Key::Name;
  const struct {
    const char* what;
    SDL_Event event;
    std::optional<Key> key;
  } cases[] = {
      {"Escape", KeyDown(SDLK_ESCAPE), Key::Named(N::Escape)},
      {"Tab", KeyDown(SDLK_TAB), Key::Named(N::Tab)},
      {"Shift+Tab", KeyDown(SDLK_TAB, KMOD_LSHIFT), Key::Named(N::BackTab)},
      {"Return", KeyDown(SDLK_RETURN), Key::Named(N::Enter)},
      {"keypad Enter", KeyDown(SDLK_KP_ENTER), Key::Named(N::Enter)},
      {"Up", KeyDown(SDLK_UP), Key::Named(N::Up)},
      {"Down", KeyDown(SDLK_DOWN), Key::Named(N::Down)},
      {"Left", KeyDown(SDLK_LEFT), Key::Named(N::Left)},
      {"Right", KeyDown(SDLK_RIGHT), Key::Named(N::Right)},
      // A letter's key-down says nothing: its text event says what it typed on this layout.
      {"key o", KeyDown(SDLK_o), std::nullopt},
      {"key slash", KeyDown(SDLK_SLASH, KMOD_LSHIFT), std::nullopt},
      {"text o", Text("o"), Key::Typed(U'o')},
      {"text O", Text("O"), Key::Typed(U'o')},
      {"text ?", Text("?"), Key::Typed(U'?')},
      {"text space", Text(" "), Key::Typed(U' ')},
      {"text e acute", Text("\xC3\xA9"), Key::Typed(U'\u00E9')},
      {"text euro", Text("\xE2\x82\xAC"), Key::Typed(U'\u20AC')},
      {"text of two characters", Text("ab"), std::nullopt},
      {"empty text", Text(""), std::nullopt},
      {"broken UTF-8", Text("\xC3"), std::nullopt},
      {"a stray continuation byte", Text("\x80"), std::nullopt},
      {"Page Down (scrolls, not a key)", KeyDown(SDLK_PAGEDOWN), std::nullopt},
  };
  for (const auto& c : cases) {
    // A new translator for each row, so that no key-down from an earlier row can affect a later
    // text event.
    KeyInput keys;
    EXPECT_EQ(keys.Translate(c.event), c.key) << c.what;
  }
}

TEST(KeyInputTest, OnlyTheArrowsRepeatWhileHeld) {
  KeyInput keys;
  EXPECT_EQ(keys.Translate(KeyDown(SDLK_DOWN, KMOD_NONE, true)), Key::Named(Key::Name::Down));
  EXPECT_EQ(keys.Translate(KeyDown(SDLK_ESCAPE, KMOD_NONE, true)), std::nullopt);
  // A held letter: the repeated key-down comes first, then the text it types again.
  EXPECT_EQ(keys.Translate(KeyDown(SDLK_o, KMOD_NONE, true)), std::nullopt);
  // The text event carries no repeat flag of its own; it is dropped because of the repeated
  // key-down just before it.
  EXPECT_EQ(keys.Translate(Text("o")), std::nullopt);
  // Pressed afresh, it types again.
  EXPECT_EQ(keys.Translate(KeyDown(SDLK_o)), std::nullopt);
  EXPECT_EQ(keys.Translate(Text("o")), Key::Typed(U'o'));
}

TEST(KeyInputTest, OtherEventsAreNoKeys) {
  KeyInput keys;
  SDL_Event up{};
  up.type = SDL_KEYUP;
  // Escape would be a key on its way down, so only the event's type can rule it out.
  up.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_EQ(keys.Translate(up), std::nullopt);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_EQ(keys.Translate(click), std::nullopt);
}

}  // namespace
