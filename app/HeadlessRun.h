// Runs the game scene with no window for a number of simulated minutes, as fast as the machine can,
// then quits through the normal quit path (so the game saves) and reports what was saved.
#pragma once

#include <filesystem>
#include <iosfwd>

class KeyValueStore;
struct Configuration;
struct ShellSettings;

// Starts with the loading scene, as the game does, so the minutes include the loading bar. Returns
// the process exit code. SIGINT and SIGTERM end the run early through the same quit path.
int RunHeadless(double minutes, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell,
                const std::filesystem::path& storeFile, std::ostream& report);
