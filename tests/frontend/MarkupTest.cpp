// The colour tags of labels.
#include <gtest/gtest.h>

#include "frontend/Markup.h"

namespace {

// Feeds label texts through ParseMarkup with white as the base colour and compares the runs that
// come back, text and colour together. An inner tag hands the outer colour back when it closes,
// text without a close keeps its colour to the end, and a malformed or unfinished opening tag
// stays in the text as plain letters.
constexpr Color white{1, 1, 1, 1};
constexpr Color red{1, 0, 0, 1};
// The tag spells this 00FF0080: hex 80 is 128 of 255.
constexpr Color halfGreen{0, 1, 0, 128.0f / 255.0f};

TEST(MarkupTest, SplitsTextIntoRunsOfOneColour) {
  const struct {
    const char* text;
    std::vector<TextRun> runs;
  } cases[] = {
      {"plain", {{"plain", white}}},
      {"", {}},
      {"<color=#FF0000FF>1.5K</color>", {{"1.5K", red}}},
      {"Cost <color=#ff0000ff>10</color> now", {{"Cost ", white}, {"10", red}, {" now", white}}},
      {"<color=#FF0000>opaque six digits</color>", {{"opaque six digits", red}}},
      {"a<color=#00FF0080>b<color=#FF0000FF>c</color>d</color>e",
       {{"a", white}, {"b", halfGreen}, {"c", red}, {"d", halfGreen}, {"e", white}}},
      {"<color=#FF0000FF>unclosed", {{"unclosed", red}}},
      {"stray</color> close", {{"stray close", white}}},
      {"<b>bold</b> <color=#GG0000FF>x</color>", {{"<b>bold</b> <color=#GG0000FF>x", white}}},
      {"<color=#FF0000FF", {{"<color=#FF0000FF", white}}},
      {"<color=#FF0000FF></color>", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMarkup(c.text, white), c.runs) << c.text;
}

}  // namespace
