// The numbers of the countdown texts (the stamina meter's, the chests'), written without the
// general formatter: they change every second on several labels at once.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>

namespace CountdownDigits {
// Appends `value` in decimal as "%lld" writes it, or with `twoDigits` as "%02lld": a leading zero
// from 0 to 9.
inline void Append(std::string& text, long long value, bool twoDigits) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (twoDigits && value >= 0 && value < 10) text += '0';
  text.append(digits, static_cast<size_t>(end - digits));
}
}  // namespace CountdownDigits
