// A single pass over the text that counts brackets outside strings.
#include "game/data/JsonLimits.h"

std::string JsonLimits::Check(std::string_view text) {
  if (text.size() > maxBytes)
    return "the text is larger than " + std::to_string(maxBytes >> 20) + " MB (" + std::to_string(text.size()) + " bytes)";
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return "the text nests deeper than " + std::to_string(maxDepth) + " levels";
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}
