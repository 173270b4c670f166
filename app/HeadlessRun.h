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
#include <optional>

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

// Starts with the loading scene, as the game does, so the minutes include the loading bar. Returns
// the process exit code. SIGINT and SIGTERM end the run early through the same quit path.
int RunHeadless(const HeadlessOptions& options, const Configuration& configuration, KeyValueStore& store,
                const ShellSettings& shell, const std::filesystem::path& storeFile, std::ostream& report);
