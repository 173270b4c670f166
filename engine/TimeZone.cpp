// UTC and local time through the C library's zone rules.
#include "engine/TimeZone.h"

#include <ctime>

namespace TimeZone {

// Converts through C library calls that count whole seconds, so both directions split off the
// fraction first and add it back at the end. Flooring keeps that fraction from being negative:
// 0.25 s before the epoch becomes second -1 plus 0.75 s.
LocalTime ToLocal(UtcTime utc) {
  using namespace std::chrono;
  const auto whole = floor<seconds>(utc);
  const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(whole));
  std::tm local{};
  localtime_r(&seconds, &local);
  return MakeLocalTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                       local.tm_hour, local.tm_min, local.tm_sec) +
         (utc - whole);
}

UtcTime ToUtc(LocalTime local) {
  using namespace std::chrono;
  const auto whole = floor<seconds>(local);
  const auto days = floor<std::chrono::days>(whole);
  const year_month_day date{days};
  const hh_mm_ss clock{whole - days};
  std::tm fields{};
  // The C fields count years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.tm_hour = static_cast<int>(clock.hours().count());
  fields.tm_min = static_cast<int>(clock.minutes().count());
  fields.tm_sec = static_cast<int>(clock.seconds().count());
  // A negative value leaves mktime to work out whether daylight time applies.
  fields.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&fields);
  return time_point_cast<microseconds>(system_clock::from_time_t(seconds)) + (local - whole);
}

}  // namespace TimeZone
