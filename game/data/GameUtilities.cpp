// The money, duration and elapsed-time helpers and the label-text setter; see GameUtilities.h.
#include "game/data/GameUtilities.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/DateTimeText.h"
#include "engine/DecimalText.h"
#include "engine/GameClock.h"
#include "engine/Number.h"
#include "engine/ui/Text.h"

std::string GameUtilities::String::stringBuilder;

namespace {
// `amount` (finite, at least 1000) as three significant digits times a power of ten whose exponent
// is a multiple of `step`: "1.23e4" for a step of 1, "12.3e3" for a step of 3.
std::string PowerOfTen(double amount, int step) {
  int exponent = static_cast<int>(std::floor(std::log10(amount)));
  exponent -= exponent % step;
  double mantissa = amount / std::pow(10.0, exponent);
  // log10 may land one off next to a power of ten: bring the mantissa back into [1, 10^step).
  const double limit = std::pow(10.0, step);
  if (mantissa >= limit) mantissa /= limit, exponent += step;
  if (mantissa < 1) mantissa *= limit, exponent -= step;
  const auto decimalsFor = [](double m) { return m < 10 ? 2 : m < 100 ? 1 : 0; };
  double rounded = Number::RoundTo(mantissa, decimalsFor(mantissa));
  // 9.995 rounds to 10.00: the next power up ("1.00e5", not "10.00e4").
  if (rounded >= limit) rounded = 1, exponent += step;
  return DecimalText::Fixed(rounded, decimalsFor(rounded)) + 'e' + std::to_string(exponent);
}

// The divisors of the suffixes, 1000^(i+1), worked out once with the same std::pow as ever, so
// every quotient stays the same to the bit.
const std::array<double, GameUtilities::Currencies::format.size()>& Thousands() {
  static const auto powers = [] {
    std::array<double, GameUtilities::Currencies::format.size()> divisors{};
    for (size_t i = 0; i < divisors.size(); ++i) divisors[i] = std::pow(1000.0, static_cast<double>(i + 1));
    return divisors;
  }();
  return powers;
}

// A quotient below 1000 rounded half to even, to tenths below 100 and to whole numbers from 100,
// followed by its suffix. A zero tenth is left out ("1.5K", "10K", "123K"), which is how the
// shortest text of the rounded double reads.
std::string WithSuffix(double quotient, std::string_view suffix) {
  const bool tenths = quotient < 100;
  const auto rounded = static_cast<int32_t>(Number::RoundHalfEven(tenths ? quotient * 10 : quotient));
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, tenths ? rounded / 10 : rounded).ptr;
  if (tenths && rounded % 10 != 0) *end++ = '.', *end++ = static_cast<char>('0' + rounded % 10);
  end = std::copy(suffix.begin(), suffix.end(), end);
  return std::string(text, end);
}
}  // namespace

std::string GameUtilities::Currencies::Convert(double amount) { return Convert(amount, notation); }

std::string GameUtilities::Currencies::Convert(double amount, Notation written) {
  if (amount < 1000) return Number::ToText(Number::RoundHalfEven(amount));
  if (written != Notation::Short && std::isfinite(amount))
    return PowerOfTen(amount, written == Notation::Engineering ? 3 : 1);
  const auto& divisors = Thousands();
  double quotient = amount;
  for (size_t i = 0; i < format.size(); ++i) {
    quotient = amount / divisors[i];
    if (quotient < 1000) return WithSuffix(quotient, format[i]);
  }
  return Number::ToText(quotient);
}

std::string GameUtilities::DateTime::Convert(int32_t seconds) {
  // C++ division truncates and its remainder keeps the dividend's sign, which sends negatives to "-Ns".
  const int32_t days = seconds / 86400;
  const int32_t hours = seconds % 86400 / 3600;
  const int32_t minutes = seconds % 3600 / 60;
  const int32_t secs = seconds % 60;
  char text[24];
  char* end = text;
  const auto unit = [&](int32_t count, char name) {
    end = std::to_chars(end, text + sizeof text, count).ptr;
    *end++ = name;
  };
  if (seconds >= 86400) {
    unit(days, 'd');
    if (hours > 0) unit(hours, 'h');
  } else if (seconds % 86400 >= 3600) {
    unit(hours, 'h');
    if (minutes > 0) unit(minutes, 'm');
  } else if (seconds % 3600 >= 60) {
    unit(minutes, 'm');
    if (secs > 0) unit(secs, 's');
  } else {
    unit(secs, 's');
  }
  return std::string(text, end);
}

int32_t GameUtilities::DateTime::Offline(std::optional<std::string_view> stamp) {
  LocalTime since = DateTimeText::Earliest();
  if (stamp) {
    if (stamp->empty()) return 0;
    const auto parsed = DateTimeText::ParseGeneral(*stamp);
    if (!parsed) return 0;
    since = *parsed;
  }
  const double elapsed = std::chrono::duration<double>(GameTime::Now() - since).count();
  return Number::ToInt32(Number::RoundHalfEven(elapsed));
}

std::string GameUtilities::String::Signed(std::string_view amount) {
  if (amount.starts_with('-')) return std::string(amount);
  return "+" + std::string(amount);
}

std::string GameUtilities::String::Highlighted(std::string_view text) {
  return "<color=#1A5276FF>" + std::string(text) + "</color>";
}

void GameUtilities::String::ToText(Text& label, std::string_view content) {
  stringBuilder.append(content);
  label.SetText(stringBuilder);
  stringBuilder.clear();
}
