// Between a moment on the world's clock (UTC, as a network time gives it) and the local time the
// player's clock shows, in the machine's time zone.
#pragma once

#include <chrono>

#include "engine/Clock.h"

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

namespace TimeZone {
// The local time at `utc`, with the zone offset in force at that moment.
LocalTime ToLocal(UtcTime utc);
// The moment a local time stands for; in a repeated hour (the clocks going back) the earlier one.
UtcTime ToUtc(LocalTime local);
}  // namespace TimeZone
