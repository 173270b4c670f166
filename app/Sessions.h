// The modelled player of weeks: the game started `count` times, three times a day (one start every
// eight hours), played headless for the options' minutes each time and closed in between. Each start
// is a new process's game on the same store, as a player's next visit is: the wall clock has moved
// on by the time away, the barrier's timer ran meanwhile, the stamina refilled, and the offline
// earnings wait in the "while you were away" panel, which the bot collects as a player would. Only
// the sessions' frames are played; the time away costs nothing to simulate.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/HeadlessRun.h"

namespace Sessions {
constexpr int perDay = 3;
constexpr double every = 24.0 * 3600.0 / perDay;  // seconds from one start to the next
constexpr int most = perDay * 365;                // a year of sessions

struct Played {
  int number = 0;          // from 1
  double startsAt = 0.0;   // seconds after the first start
  double seconds = 0.0;    // played
  size_t floors = 0;       // when it ended
  std::vector<Bot::Purchase> purchases;  // timed from the first start
};

struct Outcome {
  int exitCode = 0;
  std::vector<Played> sessions;
};

// Plays the sessions (the seed set once, before the first), then reports one line per session, the
// saved state and the bot's purchases timed from the first start, as RunHeadless does. Stops after a
// session that a signal cut short.
Outcome Run(const HeadlessOptions& options, int count, const Configuration& configuration, KeyValueStore& store,
            const ShellSettings& shell, const std::filesystem::path& storeFile, std::ostream& report);

// A purchase that spends cash (a level, a manager, a floor, a barrier's start), not a collection,
// a claim or a video.
bool SpendsCash(const Bot::Purchase& purchase);
}  // namespace Sessions
