// Date-time texts in the game's one culture, fixed to en-US whatever the machine's locale, so that
// a saved stamp reads back on any machine. Two patterns: the general one of saved stamps
// ("12/23/2026 9:05:07 PM": month/day/year, 12-hour clock, AM/PM) and the sortable
// "yyyy-MM-dd HH:mm:ss" used by the reward entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace DateTimeText {

// The general text of a local time, to whole seconds (the fraction is dropped).
std::string FormatGeneral(LocalTime time);
// Reads a general text back. Accepts what FormatGeneral writes, with or without the seconds, with
// blanks around it, AM/PM in either case, years 0001 to 9999; nullopt when the text is not a valid
// date and time in that form (2/30/2026, hour 13, a missing AM/PM, anything after it).
std::optional<LocalTime> ParseGeneral(std::string_view text);

// "yyyy-MM-dd HH:mm:ss". Reading is as lenient as ParseGeneral: blanks around it, seconds optional.
std::string FormatSortable(LocalTime time);
std::optional<LocalTime> ParseSortable(std::string_view text);

// The earliest representable date, 1/1/0001 12:00:00 AM: what a missing stamp counts as.
LocalTime Earliest();

}  // namespace DateTimeText
