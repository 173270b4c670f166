// Writing and reading the en-US general and the sortable date-time texts with chrono calendar types only,
// so neither the C locale nor the C++ global locale can change a digit.
#include "engine/DateTimeText.h"

#include <algorithm>
#include <charconv>

namespace {

using namespace std::chrono;

constexpr std::string_view blanks = " \t";

// The calendar date and the time of day of a local time, with the fraction dropped. floor, not a cast:
// a cast truncates toward 1970 and would move times before it forward by a second.
struct Fields {
  year_month_day date;
  hh_mm_ss<seconds> time;
};

Fields Split(LocalTime time) {
  const auto whole = floor<seconds>(time);
  const auto day = floor<days>(whole);
  return {year_month_day{day}, hh_mm_ss<seconds>{whole - day}};
}

// Decimal digits, zero-padded to `width`; a negative year keeps its sign in front of the padding.
void Append(std::string& out, int value, size_t width) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const auto length = static_cast<size_t>(end - buffer);
  if (length < width) out.append(width - length, '0');
  out.append(buffer, end);
}

// Reads a text left to right; every step either consumes what it expects or reports false.
class Reader {
 public:
  // Blanks around the text are allowed and skipped here.
  explicit Reader(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first != std::string_view::npos) rest = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  }

  // Between `fewest` and `most` decimal digits; further digits are left for the next step to refuse.
  std::optional<int> Number(size_t fewest, size_t most) {
    size_t count = 0;
    int value = 0;
    while (count < most && count < rest.size() && rest[count] >= '0' && rest[count] <= '9')
      value = value * 10 + (rest[count++] - '0');
    if (count < fewest) return std::nullopt;
    rest.remove_prefix(count);
    return value;
  }

  bool Literal(char expected) {
    if (rest.empty() || rest.front() != expected) return false;
    rest.remove_prefix(1);
    return true;
  }

  // One or more blanks.
  bool Blanks() {
    const auto count = std::min(rest.find_first_not_of(blanks), rest.size());
    rest.remove_prefix(count);
    return count > 0;
  }

  // A two-letter word in either case (the AM/PM designator).
  bool Word(std::string_view word) {
    if (rest.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if ((rest[i] | 0x20) != (word[i] | 0x20)) return false;
    rest.remove_prefix(word.size());
    return true;
  }

  bool AtEnd() const { return rest.empty(); }

 private:
  std::string_view rest;
};

// A local time from fields read off a text; nullopt unless every field is in range (years 1 to 9999).
std::optional<LocalTime> Assemble(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  return LocalTime{local_days{date}.time_since_epoch()} + hours{hour} + minutes{minute} + seconds{second};
}

// ":ss" when present; a text without seconds means second 0.
std::optional<int> OptionalSeconds(Reader& reader) {
  if (!reader.Literal(':')) return 0;
  return reader.Number(2, 2);
}

}  // namespace

namespace DateTimeText {

std::string FormatGeneral(LocalTime time) {
  const auto [date, timeOfDay] = Split(time);
  const int hour = static_cast<int>(timeOfDay.hours().count());
  std::string text;
  Append(text, static_cast<int>(static_cast<unsigned>(date.month())), 1);
  text += '/';
  Append(text, static_cast<int>(static_cast<unsigned>(date.day())), 1);
  text += '/';
  Append(text, static_cast<int>(date.year()), 4);
  text += ' ';
  Append(text, hour % 12 == 0 ? 12 : hour % 12, 1);
  text += ':';
  Append(text, static_cast<int>(timeOfDay.minutes().count()), 2);
  text += ':';
  Append(text, static_cast<int>(timeOfDay.seconds().count()), 2);
  text += hour < 12 ? " AM" : " PM";
  return text;
}

std::optional<LocalTime> ParseGeneral(std::string_view text) {
  Reader reader(text);
  const auto month = reader.Number(1, 2);
  if (!month || !reader.Literal('/')) return std::nullopt;
  const auto day = reader.Number(1, 2);
  if (!day || !reader.Literal('/')) return std::nullopt;
  const auto year = reader.Number(4, 4);
  if (!year || !reader.Blanks()) return std::nullopt;
  const auto hour = reader.Number(1, 2);
  if (!hour || *hour < 1 || *hour > 12 || !reader.Literal(':')) return std::nullopt;
  const auto minute = reader.Number(2, 2);
  if (!minute) return std::nullopt;
  const auto second = OptionalSeconds(reader);
  if (!second || !reader.Blanks()) return std::nullopt;
  const bool morning = reader.Word("AM");
  if (!morning && !reader.Word("PM")) return std::nullopt;
  if (!reader.AtEnd()) return std::nullopt;
  // 12 AM is midnight, 12 PM is noon.
  const int hour24 = *hour % 12 + (morning ? 0 : 12);
  return Assemble(*year, *month, *day, hour24, *minute, *second);
}

std::string FormatSortable(LocalTime time) {
  const auto [date, timeOfDay] = Split(time);
  std::string text;
  Append(text, static_cast<int>(date.year()), 4);
  text += '-';
  Append(text, static_cast<int>(static_cast<unsigned>(date.month())), 2);
  text += '-';
  Append(text, static_cast<int>(static_cast<unsigned>(date.day())), 2);
  text += ' ';
  Append(text, static_cast<int>(timeOfDay.hours().count()), 2);
  text += ':';
  Append(text, static_cast<int>(timeOfDay.minutes().count()), 2);
  text += ':';
  Append(text, static_cast<int>(timeOfDay.seconds().count()), 2);
  return text;
}

std::optional<LocalTime> ParseSortable(std::string_view text) {
  Reader reader(text);
  const auto year = reader.Number(4, 4);
  if (!year || !reader.Literal('-')) return std::nullopt;
  const auto month = reader.Number(2, 2);
  if (!month || !reader.Literal('-')) return std::nullopt;
  const auto day = reader.Number(2, 2);
  if (!day || !reader.Blanks()) return std::nullopt;
  const auto hour = reader.Number(2, 2);
  if (!hour || !reader.Literal(':')) return std::nullopt;
  const auto minute = reader.Number(2, 2);
  if (!minute) return std::nullopt;
  const auto second = OptionalSeconds(reader);
  if (!second || !reader.AtEnd()) return std::nullopt;
  return Assemble(*year, *month, *day, *hour, *minute, *second);
}

LocalTime Earliest() { return MakeLocalTime(1, 1, 1); }

}  // namespace DateTimeText
