// The names a player reads for keys.
#include "engine/Key.h"

namespace {
// The UTF-8 form of one code point.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC gives 0xE2 0x82 0xAC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}
}  // namespace

std::string KeyText(Key key) {
  switch (key.name) {
    case Key::Name::Escape: return "Esc";
    case Key::Name::Tab: return "Tab";
    case Key::Name::BackTab: return "Shift+Tab";
    case Key::Name::Enter: return "Enter";
    case Key::Name::Up: return "Up";
    case Key::Name::Down: return "Down";
    case Key::Name::Left: return "Left";
    case Key::Name::Right: return "Right";
    // Leaves the switch, as the text then depends on the character typed.
    case Key::Name::Character: break;
  }
  // A space would be invisible as a label, so it is spelled out.
  if (key.character == U' ') return "Space";
  // Key::Typed stores A to Z in lower case, so 'o' is shown as "O". Letters outside a to z keep
  // the case they came in.
  if (key.character >= U'a' && key.character <= U'z') return std::string(1, static_cast<char>(key.character - U'a' + 'A'));
  return Utf8(key.character);
}
