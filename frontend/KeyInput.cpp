// SDL's key and text events as the game's keys.
#include "frontend/KeyInput.h"

#include <SDL.h>

namespace {
std::optional<Key::Name> NameOf(SDL_Keycode code, Uint16 modifiers) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Name::Escape;
    case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? Key::Name::BackTab : Key::Name::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Name::Enter;
    case SDLK_UP: return Key::Name::Up;
    case SDLK_DOWN: return Key::Name::Down;
    case SDLK_LEFT: return Key::Name::Left;
    case SDLK_RIGHT: return Key::Name::Right;
    default: return std::nullopt;
  }
}

bool IsArrow(Key::Name name) {
  return name == Key::Name::Up || name == Key::Name::Down || name == Key::Name::Left || name == Key::Name::Right;
}

// The one code point `text` holds (UTF-8); nullopt when it holds none, several, or is not UTF-8.
std::optional<char32_t> OneCodePoint(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const unsigned char lead = bytes[0];
  // The lead byte's top bits give the length: 110 means two bytes, 1110 three, 11110 four. A
  // continuation byte in first place gives 0 and is refused.
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (lead == 0 || length == 0) return std::nullopt;
  // The mask strips the length bits: C3 A9 gives 3 from the lead, then 3 * 64 + 0x29 = 0xE9.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The terminating zero fails this test too, so a sequence cut short is never read past its
    // end.
    if ((bytes[i] >> 6) != 0x2) return std::nullopt;
    c = (c << 6) | (bytes[i] & 0x3F);
  }
  if (bytes[length] != 0) return std::nullopt;
  return c;
}
}  // namespace

std::optional<Key> KeyInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      // Remembered beyond this event, because the text event that follows a key press carries no
      // repeat flag of its own.
      repeating = event.key.repeat != 0;
      const auto name = NameOf(event.key.keysym.sym, event.key.keysym.mod);
      // Held arrows keep sending; other named keys count once per press.
      if (!name || (repeating && !IsArrow(*name))) return std::nullopt;
      return Key::Named(*name);
    }
    case SDL_TEXTINPUT: {
      if (repeating) return std::nullopt;
      const auto c = OneCodePoint(event.text.text);
      if (!c) return std::nullopt;
      return Key::Typed(*c);
    }
    default:
      return std::nullopt;
  }
}
