// The floating-point texts, on {fmt}'s shortest and fixed writers (header-only, so every build takes
// the same code) and the C library's correctly rounded reader.
#include "engine/DecimalText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace DecimalText {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// {fmt}'s shortest text is plain or has an exponent depending on the magnitude; either way its
// digits are the shortest round-trip ones, so they are read back out of it here.
template <class T>
Digits ShortestOf(T magnitude) {
  const std::string text = fmt::format("{}", std::fabs(magnitude));
  Digits out;
  int beforePoint = 0;
  bool point = false;
  size_t at = 0;
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') {
      point = true;
      continue;
    }
    if (!point) ++beforePoint;
    if (out.digits.empty() && text[at] == '0') {
      --beforePoint;  // a leading zero moves the first digit one place down
      continue;
    }
    out.digits += text[at];
  }
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  out.exponent = beforePoint - 1 + (at < text.size() ? std::atoi(text.c_str() + at + 1) : 0);
  return out;
}

}  // namespace

Digits Shortest(double magnitude) { return ShortestOf(magnitude); }
Digits Shortest(float magnitude) { return ShortestOf(magnitude); }

void AppendPlain(std::string& out, const Digits& digits) {
  const int count = static_cast<int>(digits.digits.size());
  const int exponent = digits.exponent;
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits.digits;
  } else if (count <= exponent + 1) {
    out += digits.digits;
    out.append(static_cast<size_t>(exponent + 1 - count), '0');
  } else {
    out.append(digits.digits, 0, static_cast<size_t>(exponent + 1));
    out += '.';
    out.append(digits.digits, static_cast<size_t>(exponent + 1));
  }
}

void AppendScientific(std::string& out, const Digits& digits, char e) {
  out += digits.digits[0];
  if (digits.digits.size() > 1) {
    out += '.';
    out.append(digits.digits, 1);
  }
  out += e;
  out += digits.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(digits.exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

std::string ShortestText(float value) {
  if (std::isnan(value)) return "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Digits digits = Shortest(value);
  std::string plain = sign;
  std::string scientific = sign;
  AppendPlain(plain, digits);
  AppendScientific(scientific, digits, 'e');
  if (scientific.size() < plain.size()) return scientific;
  // A whole number written plain shows its exact digits, which are as many as the padded shortest
  // ones: 90282311680, not 90282310000.
  if (digits.exponent + 1 >= static_cast<int>(digits.digits.size())) return Fixed(value, 0);
  return plain;
}

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::optional<double> Read(std::string_view text, Form form) {
  size_t at = text.starts_with('-') ? 1 : 0;
  size_t digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      ++digits;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && form == Form::General && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t first = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == first) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  // The text is now only digits, a point, an exponent and signs, which every C locale reads alike
  // (the game never changes the locale).
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

}  // namespace DecimalText
