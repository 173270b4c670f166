// Reading the colour tags of a label.
#include "frontend/Markup.h"

#include <optional>

namespace {
constexpr std::string_view openTag = "<color=#";
constexpr std::string_view closeTag = "</color>";

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "RRGGBB" or "RRGGBBAA" to a colour.
std::optional<Color> HexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits give an opaque colour.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const auto high = HexDigit(hex[i]);
    const auto low = HexDigit(hex[i + 1]);
    if (!high || !low) return std::nullopt;
    // "80" is 8 * 16 + 0 = 128, about 0.502.
    channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}
}  // namespace

// Keeps a stack of open colours and collects characters in `pending`. The text is flushed before
// the stack changes, so it gets the colour it was written under.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  std::string pending;
  const auto flush = [&] {
    if (!pending.empty()) runs.push_back({std::move(pending), colors.back()});
    // A moved-from string has unspecified contents; clearing makes it usable again.
    pending.clear();
  };
  size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(openTag)) {
      const size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        // If the colour is malformed, or no '>' follows, nothing is skipped: the '<' is added
        // below as an ordinary character.
        if (const auto color = HexColor(rest.substr(openTag.size(), end - openTag.size()))) {
          flush();
          colors.push_back(*color);
          at += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(closeTag)) {
      flush();
      // `base` stays at the bottom, so colors.back() is always valid.
      if (colors.size() > 1) colors.pop_back();
      at += closeTag.size();
      continue;
    }
    pending.push_back(text[at++]);
  }
  flush();
  // Neighbouring runs of one colour read as one.
  std::vector<TextRun> merged;
  // A stray tag splits text without changing its colour: "a</color>b" arrives as two runs and
  // leaves as "ab".
  for (auto& run : runs) {
    if (!merged.empty() && merged.back().color == run.color)
      merged.back().text += run.text;
    else
      merged.push_back(std::move(run));
  }
  return merged;
}
