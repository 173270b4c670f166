// The sessions of the modelled player, one after another on the same store, and their report.
#include "app/Sessions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

#include "app/Progression.h"
#include "engine/KeyValueStore.h"
#include "engine/Number.h"
#include "engine/Random.h"
#include "game/data/Configuration.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"

namespace {
// Reads the store again, so it counts the floors that were saved; zero when no state can be read.
size_t SavedFloors(KeyValueStore& store, const Configuration& configuration) {
  const auto saved = StoredState(store, configuration);
  return saved ? saved->Current().kitchen.size() : 0;
}

// "session 4 (day 2, +0h): played 900 s, 7 floors, 23 bought, offline earnings 1.5K"
void ReportSession(const Sessions::Played& session, std::ostream& report) {
  const auto bought = std::count_if(session.purchases.begin(), session.purchases.end(), Sessions::SpendsCash);
  double offline = 0.0;
  // Offline earnings sit in the same list as the purchases, with the amount in `price`, and are
  // told apart by how their text begins.
  for (const Bot::Purchase& purchase : session.purchases)
    if (purchase.what.rfind("offline earnings", 0) == 0) offline += purchase.price;
  // Whole days first, then whole hours of the rest: 100800 s is day index 1 and 14400 s over,
  // printed as "day 2, +4h".
  const auto day = static_cast<long long>(std::floor(session.startsAt / 86400.0));
  const auto hour = static_cast<long long>(std::floor((session.startsAt - static_cast<double>(day) * 86400.0) / 3600.0));
  report << "session " << session.number << " (day " << day + 1 << ", +" << hour << "h): played "
         << Number::ToText(session.seconds) << " s, " << session.floors << " floors, " << bought << " bought, offline earnings "
         << GameUtilities::Currencies::Convert(offline) << "\n";
}
}  // namespace

// Decides by the wording of the bot's entry, so it must change together with the texts the bot
// writes. A barrier counts only when it is started, and an entry that fits no pattern, such as
// offline earnings, does not count.
bool Sessions::SpendsCash(const Bot::Purchase& purchase) {
  const std::string& what = purchase.what;
  return what.rfind("floor ", 0) == 0 || what.rfind("manager for ", 0) == 0 || what.find(" to level ") != std::string::npos ||
         (what.starts_with("barrier ") && what.ends_with(" started"));
}

Sessions::Outcome Sessions::Run(const HeadlessOptions& options, int count, const Configuration& configuration,
                                KeyValueStore& store, const ShellSettings& shell, const std::filesystem::path& storeFile,
                                std::ostream& report) {
  StopOnSignals();
  // Seeded once for the whole run: the sessions draw on from one sequence, and the run as a whole
  // can be repeated.
  if (options.seed) Random::Seed(*options.seed);
  Outcome outcome;
  const LocalTime first = StartTime(store, configuration);
  LocalTime end = first;
  std::vector<Bot::Purchase> purchases;
  for (int number = 1; number <= count; ++number) {
    // Planned from the first start, not from the last end, so one long session does not shift all
    // later ones. With `every` at 14400 s, session 3 is planned 28800 s after the first.
    const auto planned = first + std::chrono::microseconds{std::llround((number - 1) * every * 1e6)};
    const LocalTime start = std::max(planned, end);  // a session longer than the gap delays the next
    const double startsAt = std::chrono::duration<double>(start - first).count();
    // `purchases` still holds only the earlier sessions' entries here, which is the offset the
    // progression needs.
    if (options.progression) options.progression->BeginSession(startsAt / 60.0, purchases.size());
    HeadlessSession session = PlaySession(options, start, configuration, store, shell);
    end = session.end;
    Played played{number, startsAt, session.seconds, SavedFloors(store, configuration), std::move(session.purchases)};
    // The bot times its purchases from the session's start; from here on they count from the run's
    // start, like startsAt.
    for (Bot::Purchase& purchase : played.purchases) purchase.at += startsAt;
    // Copied before `played` is moved into the outcome below.
    purchases.insert(purchases.end(), played.purchases.begin(), played.purchases.end());
    ReportSession(played, report);
    outcome.sessions.push_back(std::move(played));
    // Tested after the session is reported and stored, so the part that was played still counts.
    // The stop flag stays set, so a further session would quit on its first frame.
    if (session.stopped) {
      report << "stopped early, in session " << number << " of " << count << "\n";
      break;
    }
  }
  // `end` is the quit time of the last session played, against which the stamp in the store is
  // checked.
  outcome.exitCode = ReportSave(configuration, store, storeFile, end, options.bot ? &purchases : nullptr, report);
  return outcome;
}
