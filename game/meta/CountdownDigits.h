// The numbers of the countdown texts (the stamina meter's, the chests', the play-time ladder's),
// written without the general formatter: they change every second on several labels at once.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>

#include "engine/DecimalText.h"

namespace CountdownDigits {
// Appends `value` in decimal as "%lld" writes it, or with `twoDigits` as "%02lld": a leading zero
// from 0 to 9.
inline void Append(std::string& text, long long value, bool twoDigits) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  if (twoDigits && value >= 0 && value < 10) text += '0';
  text.append(digits, static_cast<size_t>(end - digits));
}

// Appends `value` (a whole number, not negative) as "%.0f" writes it, or with `twoDigits` as
// "%02.0f": a leading zero below ten.
inline void Append(std::string& text, double value, bool twoDigits) {
  // Every countdown fits a whole number many times over; the general route is the slow one.
  if (value < 9e18) return Append(text, static_cast<long long>(value), twoDigits);
  if (twoDigits && value < 10.0) text += '0';
  text += DecimalText::Fixed(value, 0);
}
}  // namespace CountdownDigits
