// The game's command line: what to do and where the save lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Play, ExportSave, ImportSave, TimeServer, Backups, Restore, EconomyTable, Help, Version };

  Action action = Action::Play;
  bool headless = false;
  bool verbose = false;                     // information lines show on the terminal too, not only in the log file
  bool adsFailLoads = false;                // every advertising load fails, to play the "no video" paths
  std::optional<double> minutes;            // simulated minutes of a headless run (of each session)
  std::optional<int> sessions;              // a headless run's starts of the game, three a day
  bool bot = false;                         // a headless run plays through a bot's taps
  std::optional<uint64_t> seed;             // seeds the shared random source
  std::optional<std::filesystem::path> dataDir;     // where the store lives
  std::optional<std::filesystem::path> contentDir;  // where the tuning data lives
  std::filesystem::path importFile;
  std::optional<int> port;                  // time-server: the port to listen on (0: any free one)
  std::string bindAddress = "127.0.0.1";    // time-server: the address to listen on
  std::optional<std::filesystem::path> screenshot;  // render one frame to this PNG file and exit
  std::optional<double> seconds;                    // game seconds before the screenshot
  std::vector<std::string> presses;                 // buttons (object paths) pressed, in order, before it
  std::string backupId;  // of restore
  std::string station;   // of economy-table: kitchen, elevator or restaurant
  std::optional<std::filesystem::path> report;  // a headless run's progression, one CSV row a minute
  std::optional<std::filesystem::path> plot;    // and its curves drawn to a PNG file

  // Parses argv; nullopt with `error` set for an unknown flag, a missing or bad value.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
  static const char* Usage();
};
