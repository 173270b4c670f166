// Where a run's game time starts, how it moves on, and the installed run.
#include "engine/GameClock.h"

#include <algorithm>

#include "engine/BootClock.h"

GameClock::GameClock(const std::optional<GameTimeMark>& last)
    : startTime(Clock::Now()), bootId(BootClock::Current().BootId()), startBoot(BootClock::SinceBoot()) {
  if (!last) return;
  // A boot clock below the mark's is another boot, whatever its name says.
  if (!bootId.empty() && last->bootId == bootId && startBoot >= last->sinceBoot) {
    startTime = last->accounted + (startBoot - last->sinceBoot);
    from = Origin::SameBoot;
  } else if (startTime < last->accounted) {
    startTime = last->accounted;
    from = Origin::Mark;
  }
}

LocalTime GameClock::At(std::chrono::microseconds boot) const {
  return startTime + std::max(boot - startBoot, std::chrono::microseconds{0});
}

LocalTime GameClock::Now() const { return At(BootClock::SinceBoot()); }

GameTimeMark GameClock::Mark() const {
  const auto boot = BootClock::SinceBoot();
  const LocalTime now = At(boot);
  const LocalTime whole = std::chrono::floor<std::chrono::seconds>(now);
  // The fraction dropped from the game time is taken off the boot reading too: both name one moment.
  return {whole, bootId, boot - (now - whole)};
}

namespace {
const GameClock* installed = nullptr;
}

namespace GameTime {
LocalTime Now() { return installed ? installed->Now() : Clock::Now(); }
void SetCurrent(const GameClock* clock) { installed = clock; }
const GameClock* Current() { return installed; }
}  // namespace GameTime
