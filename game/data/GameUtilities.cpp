// The money, duration and elapsed-time helpers and the label-text setter; see GameUtilities.h.
#include "game/data/GameUtilities.h"

#include <chrono>
#include <cmath>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/Number.h"
#include "engine/ui/Text.h"

std::string GameUtilities::String::stringBuilder;

std::string GameUtilities::Currencies::Convert(double amount) {
  if (amount < 1000) return Number::ToText(Number::RoundHalfEven(amount));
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
