// Rounding, conversion and text of numbers; see Number.h for the rules.
#include "engine/Number.h"

#include "engine/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Number {

double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which the game never changes from to-nearest-even.
  return std::nearbyint(value);
}

double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return RoundHalfEven(value * scale) / scale;
}

int32_t ToInt32(double value) {
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t highest = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) return lowest;
  const double truncated = std::trunc(value);
  if (truncated >= 2147483648.0) return highest;
  if (truncated < -2147483648.0) return lowest;
  return static_cast<int32_t>(truncated);
}

int32_t AddSaturated(int32_t value, int64_t change) {
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  // Clamping the change first keeps the sum itself inside 64 bits.
  return static_cast<int32_t>(std::clamp(value + std::clamp(change, lowest - highest, highest - lowest), lowest, highest));
}

std::string ToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";  // also for -0, which shows no sign
  // Whole numbers below 10^15 (most money) are their plain digits.
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) return ToText(static_cast<int64_t>(value));

  // Plain decimal for exponents -4..14, exponent form beyond, as the general format writes them.
  const DecimalText::Digits digits = DecimalText::Shortest(value);
  std::string text = value < 0 ? "-" : "";
  if (digits.exponent >= -4 && digits.exponent < 15) DecimalText::AppendPlain(text, digits);
  else DecimalText::AppendScientific(text, digits, 'E');
  return text;
}

std::string ToText(int64_t value) { return std::to_string(value); }

}  // namespace Number
