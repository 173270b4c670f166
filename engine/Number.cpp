// Rounding, conversion and text of numbers; see Number.h for the rules.
#include "engine/Number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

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

std::string ToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";  // also for -0, which shows no sign

  // Shortest round-trip digits in scientific form: d[.ddd]e[+-]XX.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string scientific(buffer, result.ptr);
  const auto ePos = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(ePos + 1));
  std::string mantissa = scientific.substr(0, ePos);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;

  // Plain decimal for exponents -4..14, exponent form beyond, as the general format writes them.
  std::string text;
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
      text = digits + std::string(static_cast<size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
    } else {
      text = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    }
  } else {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  }
  return negative ? "-" + text : text;
}

std::string ToText(int64_t value) { return std::to_string(value); }

}  // namespace Number
