// A monotonic clock that keeps counting while the machine sleeps (the time since boot), and the
// identity of the boot it counts from, behind an interface like the wall clock: the system's in the
// game, a fake one in tests. Unlike the wall clock, the player cannot move it, so two readings of the
// same boot bound how much real time passed between them, even across runs of the game.
#pragma once

#include <chrono>
#include <string>

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::chrono::microseconds SinceBoot() const = 0;
  // Names this boot of the machine: the same text until it restarts, another one after. Empty when
  // the machine does not say, and then no two readings count as the same boot.
  virtual std::string BootId() const = 0;
};

// CLOCK_BOOTTIME: steady, and counting through suspend; the kernel's boot_id names the boot.
class SystemBootClock final : public MonotonicClock {
 public:
  std::chrono::microseconds SinceBoot() const override;
  std::string BootId() const override;
};

// A boot clock that moves only when told to.
class FakeBootClock final : public MonotonicClock {
 public:
  explicit FakeBootClock(std::string name = "fake") : name(std::move(name)) {}
  std::chrono::microseconds SinceBoot() const override { return now; }
  std::string BootId() const override { return name + " boot " + std::to_string(boots); }
  void Advance(std::chrono::microseconds by) { now += by; }
  // The machine restarts: the clock counts from zero again, under a new boot identity.
  void Reboot() {
    now = std::chrono::microseconds{0};
    ++boots;
  }

 private:
  std::string name;
  int boots = 1;
  std::chrono::microseconds now{0};
};

namespace BootClock {
const MonotonicClock& Current();
std::chrono::microseconds SinceBoot();
// Replaces the clock (not owned); nullptr restores the system clock.
void SetCurrent(const MonotonicClock* clock);
}  // namespace BootClock
