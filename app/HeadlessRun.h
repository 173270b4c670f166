// Runs the game with no window for a number of simulated minutes, as fast as the machine can, then
// quits through the normal quit path (so the game saves) and reports what was saved.
//
// It is a front end like the window: 60 frames per simulated second through the engine's Run loop,
// the taps of the bot (when asked for) going through the hit-test. The wall clock is simulated: it
// starts at the later of the real time and the saved state's stamp and moves with simulated time,
// so timers run as in that many minutes of real play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "app/Bot.h"
#include "engine/Clock.h"

class Database;
class KeyValueStore;
class Progression;
struct Configuration;
struct ShellSettings;

struct HeadlessOptions {
  double minutes = 0.0;
  bool bot = false;               // a bot taps what a player would
  std::optional<uint64_t> seed;   // seeds the shared random source, so that a run repeats exactly
  std::optional<std::filesystem::path> backupsFolder;  // where the dated copies of play go, if any
  Progression* progression = nullptr;  // sampled once a simulated minute, when given
};

// One start of the game from `start` on the simulated wall clock, played for `options.minutes` and
// quit through the normal quit path (so the game saves).
struct HeadlessSession {
  double seconds = 0.0;  // simulated
  int64_t frames = 0;
  bool stopped = false;  // by a signal, before its minutes were up
  LocalTime end{};       // the wall clock at the quit
  std::vector<Bot::Purchase> purchases;  // the bot's, timed from this start
};
HeadlessSession PlaySession(const HeadlessOptions& options, LocalTime start, const Configuration& configuration,
                            KeyValueStore& store, const ShellSettings& shell);

// The saved state as the store holds it; null when there is none or it cannot be read.
std::unique_ptr<Database> StoredState(KeyValueStore& store, const Configuration& configuration);
// The later of the real time and the stamp of the last save, so that no run starts before the
// last one ended (which would count as time going backwards).
LocalTime StartTime(KeyValueStore& store, const Configuration& configuration);
// SIGINT, SIGTERM and SIGHUP end a session early through the same quit path.
void StopOnSignals();
// The report's lines on what reached the store (and the bot's `purchases`, when given); 1 when the
// save cannot be read back or the last save failed (its stamp is older than `end`).
int ReportSave(const Configuration& configuration, KeyValueStore& store, const std::filesystem::path& storeFile,
               LocalTime end, const std::vector<Bot::Purchase>* purchases, std::ostream& report);

// Starts with the loading scene, as the game does, so the minutes include the loading bar. Returns
// the process exit code. SIGINT and SIGTERM end the run early through the same quit path.
int RunHeadless(const HeadlessOptions& options, const Configuration& configuration, KeyValueStore& store,
                const ShellSettings& shell, const std::filesystem::path& storeFile, std::ostream& report);
