// Runs the game scene with no window for a number of simulated minutes, as fast as the machine can,
// then quits through the normal quit path (so the game saves) and reports what was saved.
#pragma once

#include <filesystem>
#include <iosfwd>

class KeyValueStore;
struct Configuration;

// Returns the process exit code. SIGINT and SIGTERM end the run early through the same quit path.
int RunHeadless(double minutes, const Configuration& configuration, KeyValueStore& store,
                const std::filesystem::path& storeFile, std::ostream& report);
