// The outer bounds of a JSON text the game will parse: its size and how deeply it nests. A text past
// them is refused before parsing, so a hostile or broken file costs neither the stack nor seconds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace JsonLimits {

inline constexpr size_t maxBytes = size_t{4} << 20;  // a saved state is a few kilobytes
inline constexpr int maxDepth = 32;                   // the saved state nests six levels deep

// Empty when `text` is within both bounds, else why not ("the text nests deeper than 32 levels").
std::string Check(std::string_view text);

}  // namespace JsonLimits
