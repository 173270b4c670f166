// A monotonic clock that keeps counting while the machine sleeps (the time since boot), behind an
// interface like the wall clock: the system's in the game, a fake one in tests. Unlike the wall clock,
// the player cannot move it, so it bounds how much real time passed between two moments of one run.
#pragma once

#include <chrono>

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::chrono::microseconds SinceBoot() const = 0;
};

// CLOCK_BOOTTIME: steady, and counting through suspend.
class SystemBootClock final : public MonotonicClock {
 public:
  std::chrono::microseconds SinceBoot() const override;
};

// A boot clock that moves only when told to.
class FakeBootClock final : public MonotonicClock {
 public:
  std::chrono::microseconds SinceBoot() const override { return now; }
  void Advance(std::chrono::microseconds by) { now += by; }

 private:
  std::chrono::microseconds now{0};
};

namespace BootClock {
const MonotonicClock& Current();
std::chrono::microseconds SinceBoot();
// Replaces the clock (not owned); nullptr restores the system clock.
void SetCurrent(const MonotonicClock* clock);
}  // namespace BootClock
