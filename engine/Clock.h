// Wall-clock time behind an interface: the system's local time in the game, a fake one in tests.
// Nothing else reads the system clock. Local time carries no zone: it is what the player's clock shows.
#pragma once

#include <chrono>

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalTime Now() const = 0;
};

// The machine's local time, with the zone offset the C library reports for that moment.
class SystemClock final : public WallClock {
 public:
  LocalTime Now() const override;
};

// A clock that moves only when told to.
class FakeClock final : public WallClock {
 public:
  explicit FakeClock(LocalTime start) : now(start) {}
  LocalTime Now() const override { return now; }
  void Set(LocalTime value) { now = value; }
  void Advance(std::chrono::microseconds by) { now += by; }

 private:
  LocalTime now;
};

// Builds a local time from calendar fields (month and day 1-based), for tests and parsers.
LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

namespace Clock {
// The clock every caller reads.
const WallClock& Current();
LocalTime Now();
// Replaces the clock (not owned); nullptr restores the system clock.
void SetCurrent(const WallClock* clock);
}  // namespace Clock
