// The one game time that every timer of the game reads (chests, stamina, ladders, barrier, boosts,
// offline earnings, manager skills, free diamonds), as a local time, so that the calendar day is
// read from it and saved stamps keep their meaning.
//
// Within a run it moves with the boot clock alone: setting the wall clock moves no timer. Across runs
// it goes on from what the last run accounted for (the mark stored with every save):
// - on the same boot of the machine, by the boot clock's time since the mark: exactly the real time
//   away, whatever the wall clock did meanwhile;
// - after a reboot, from the wall clock, but never from before the mark, so a clock set back counts
//   nothing again, and the hours it hides are counted once the clock is right;
// - with no mark yet (a new player, or a save from before marks), from the wall clock.
// So no move of the wall clock, back, forward or back again, pays for the same time twice. A change
// of time zone or daylight saving moves the local wall clock too, and likewise reaches game time only
// as a reboot lets it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/Clock.h"

// What a run has accounted for: the game time reached, and the boot clock at that same moment.
struct GameTimeMark {
  LocalTime accounted{};  // whole seconds
  std::string bootId;
  std::chrono::microseconds sinceBoot{0};
};

class GameClock {
 public:
  // Where the run's game time started from: the wall clock, the mark moved on by the boot clock
  // (same boot), or the mark itself (another boot, and the wall clock behind it).
  enum class Origin { Wall, SameBoot, Mark };

  // Starts the run's game time from the last run's mark (nullopt: none), reading the installed wall
  // and boot clocks now.
  explicit GameClock(const std::optional<GameTimeMark>& last);

  LocalTime Now() const;
  // The mark to store now: whole seconds of game time, and the boot clock at that very moment.
  GameTimeMark Mark() const;
  Origin origin() const { return from; }
  LocalTime start() const { return startTime; }

 private:
  LocalTime At(std::chrono::microseconds boot) const;

  LocalTime startTime;
  std::string bootId;
  std::chrono::microseconds startBoot;
  Origin from = Origin::Wall;
};

namespace GameTime {
// The running game's time; the wall clock while no game runs (tools, tests of single pieces).
LocalTime Now();
// Installs the run's clock (not owned); nullptr when the run ends.
void SetCurrent(const GameClock* clock);
const GameClock* Current();
}  // namespace GameTime
