// The money, duration and elapsed-time helpers and the label-text setter; see GameUtilities.h.
#include "game/data/GameUtilities.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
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
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, decimalsFor(rounded));
  return std::string(digits, written.ptr) + "e" + std::to_string(exponent);
}
}  // namespace

std::string GameUtilities::Currencies::Convert(double amount) { return Convert(amount, notation); }

std::string GameUtilities::Currencies::Convert(double amount, Notation written) {
  if (amount < 1000) return Number::ToText(Number::RoundHalfEven(amount));
  if (written != Notation::Short && std::isfinite(amount))
    return PowerOfTen(amount, written == Notation::Engineering ? 3 : 1);
  double quotient = amount;
  for (size_t i = 0; i < format.size(); ++i) {
    quotient = amount / std::pow(1000.0, static_cast<double>(i + 1));
    if (quotient < 1000) {
      const int decimals = quotient < 100 ? 1 : 0;
      return Number::ToText(Number::RoundTo(quotient, decimals)).append(format[i]);
    }
  }
  return Number::ToText(quotient);
}

std::string GameUtilities::DateTime::Convert(int32_t seconds) {
  // C++ division truncates and its remainder keeps the dividend's sign, which sends negatives to "-Ns".
  const int32_t days = seconds / 86400;
  const int32_t hours = seconds % 86400 / 3600;
  const int32_t minutes = seconds % 3600 / 60;
  const int32_t secs = seconds % 60;
  const auto unit = [](int32_t count, char name) { return Number::ToText(count) + name; };
  if (seconds >= 86400) return unit(days, 'd') + (hours > 0 ? unit(hours, 'h') : "");
  if (seconds % 86400 >= 3600) return unit(hours, 'h') + (minutes > 0 ? unit(minutes, 'm') : "");
  if (seconds % 3600 >= 60) return unit(minutes, 'm') + (secs > 0 ? unit(secs, 's') : "");
  return unit(secs, 's');
}

int32_t GameUtilities::DateTime::Offline(std::optional<std::string_view> stamp) {
  LocalTime since = DateTimeText::Earliest();
  if (stamp) {
    if (stamp->empty()) return 0;
    const auto parsed = DateTimeText::ParseGeneral(*stamp);
    if (!parsed) return 0;
    since = *parsed;
  }
  const double elapsed = std::chrono::duration<double>(Clock::Now() - since).count();
  return Number::ToInt32(Number::RoundHalfEven(elapsed));
}

void GameUtilities::String::ToText(Text& label, std::string_view content) {
  stringBuilder.append(content);
  label.SetText(stringBuilder);
  stringBuilder.clear();
}
