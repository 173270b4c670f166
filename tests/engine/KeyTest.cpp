// The keys as the game sees them: a letter is the same key in either case, and how each is written.
#include <gtest/gtest.h>

#include "engine/Key.h"

namespace {

// Folding happens when the key is made, so the stored character is already small and comparison
// needs no case rule. Escape as a named key differs from the typed character 0x1B, so the two
// cannot stand in for each other.
TEST(KeyTest, ACapitalLetterIsItsSmallOneAndNothingElseChanges) {
  EXPECT_EQ(Key::Typed(U'O'), Key::Typed(U'o'));
  EXPECT_EQ(Key::Typed(U'Z').character, U'z');
  EXPECT_EQ(Key::Typed(U'?').character, U'?');
  EXPECT_EQ(Key::Typed(U'\u00C9').character, U'\u00C9') << "only A to Z are folded";
  EXPECT_NE(Key::Typed(U'o'), Key::Typed(U'p'));
  EXPECT_NE(Key::Named(Key::Name::Tab), Key::Named(Key::Name::BackTab));
  EXPECT_NE(Key::Named(Key::Name::Escape), Key::Typed(U'\x1b')) << "a name is not a character";
}

// A letter is stored small but shown as a capital: 'o' gives "O". Outside A to Z the character is
// written as it is, in UTF-8, so U+00E9 stays small and U+20AC becomes the three bytes E2 82 AC.
TEST(KeyTest, EachKeyIsWrittenAsThePlayerReadsIt) {
  const struct {
    Key key;
    const char* text;
  } cases[] = {
      {Key::Typed(U'o'), "O"},
      {Key::Typed(U'?'), "?"},
      {Key::Typed(U' '), "Space"},
      {Key::Typed(U'1'), "1"},
      {Key::Typed(U'\u00E9'), "\xC3\xA9"},
      {Key::Typed(U'\u20AC'), "\xE2\x82\xAC"},
      {Key::Named(Key::Name::Escape), "Esc"},
      {Key::Named(Key::Name::Tab), "Tab"},
      {Key::Named(Key::Name::BackTab), "Shift+Tab"},
      {Key::Named(Key::Name::Enter), "Enter"},
      {Key::Named(Key::Name::Up), "Up"},
      {Key::Named(Key::Name::Down), "Down"},
      {Key::Named(Key::Name::Left), "Left"},
      {Key::Named(Key::Name::Right), "Right"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyText(c.key), c.text);
}

}  // namespace
