// Rounding, conversion and text of numbers; see Number.h for the rules.
#include "engine/Number.h"

#include <algorithm>
#include <charconv>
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

  // Shortest round-trip digits in scientific form: [-]d[.ddd]e[+-]XX.
  char scientific[32];
  char* const end = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
  const bool negative = value < 0;
  const char* const e = std::find(scientific, end, 'e');
  char digits[20];
  int count = 0;
  for (const char* c = scientific + negative; c != e; ++c)
    if (*c != '.') digits[count++] = *c;
  int exponent = 0;
  std::from_chars(e + 2, end, exponent);
  if (e[1] == '-') exponent = -exponent;

  // Plain decimal for exponents -4..14, exponent form beyond, as the general format writes them.
  char text[48];
  char* out = text;
  if (negative) *out++ = '-';
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out = std::fill_n(std::copy_n("0.", 2, out), -exponent - 1, '0');
      out = std::copy_n(digits, count, out);
    } else if (count <= exponent + 1) {
      out = std::fill_n(std::copy_n(digits, count, out), exponent + 1 - count, '0');
    } else {
      out = std::copy_n(digits, exponent + 1, out);
      *out++ = '.';
      out = std::copy(digits + exponent + 1, digits + count, out);
    }
  } else {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      out = std::copy(digits + 1, digits + count, out);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
  }
  return std::string(text, out);
}

std::string ToText(int64_t value) { return std::to_string(value); }

}  // namespace Number
