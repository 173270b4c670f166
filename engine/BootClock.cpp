// The system's boot-time clock and boot identity, and the clock replacement hook.
#include "engine/BootClock.h"

#include <time.h>

#include <fstream>

// Reads the time since boot from the kernel and routes callers through Current, which checks for
// an installed clock on every call, so a replacement takes effect at the next reading.
std::chrono::microseconds SystemBootClock::SinceBoot() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds{now.tv_sec} + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds{now.tv_nsec});
}

std::string SystemBootClock::BootId() const {
  // Fixed for the life of the process: read once.
  static const std::string id = [] {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(file, line);
    return line;
  }();
  return id;
}

namespace {
// Must outlive its use here.
const MonotonicClock* installed = nullptr;
}

namespace BootClock {
const MonotonicClock& Current() {
  static const SystemBootClock system;
  return installed ? *installed : system;
}
std::chrono::microseconds SinceBoot() { return Current().SinceBoot(); }
void SetCurrent(const MonotonicClock* clock) { installed = clock; }
}  // namespace BootClock
