// The colour markup of a label: "<color=#RRGGBBAA>text</color>" (or #RRGGBB, opaque), nestable.
// Anything else between angle brackets is shown as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs of one colour each, in order; text outside any tag has `base`. An unclosed
// tag colours the rest; a stray </color> is dropped. Empty runs are left out.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base);
