// Where the game-time mark lives in the key-value store, written inside every save's transaction so
// that it always names the moment of the state beside it:
//   "GameTimeAccounted"  the game time the save accounts for (the general date-time text);
//   "GameTimeBoot"       the boot identity of the machine at that moment;
//   "GameTimeSinceBoot"  the boot clock at that moment, in microseconds (decimal text).
// A store without the three (a new player, a save from before marks) has no mark. One that cannot be
// read is logged and counts as none: game time then starts from the wall clock, as before marks.
#pragma once

#include <optional>

#include "engine/GameClock.h"

class KeyValueStore;

namespace GameTimeEntries {
std::optional<GameTimeMark> Read(const KeyValueStore& store);
// False when a write failed (which fails the save's transaction).
bool Write(KeyValueStore& store, const GameTimeMark& mark);
}  // namespace GameTimeEntries
