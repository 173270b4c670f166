// The system clock, local time construction and the clock replacement hook.
#include "engine/Clock.h"

#include <ctime>

LocalTime SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // to_time_t truncates toward zero; keep the sub-second part of the same instant.
  const auto fraction = duration_cast<microseconds>(now - system_clock::from_time_t(seconds));
  return MakeLocalTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                       static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec) +
         fraction;
}

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  return LocalTime{date.time_since_epoch()} + hours{hour} + minutes{minute} + std::chrono::seconds{second};
}

namespace {
const WallClock* installed = nullptr;
}

namespace Clock {
const WallClock& Current() {
  static const SystemClock system;
  return installed ? *installed : system;
}
LocalTime Now() { return Current().Now(); }
void SetCurrent(const WallClock* clock) { installed = clock; }
}  // namespace Clock
