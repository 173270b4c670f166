// The game with pictures: in a desktop window (the default), or one frame rendered to a PNG file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"

class KeyValueStore;
struct Configuration;
struct ShellSettings;

// The pictures under `contentDir` (its sprites/ folder) and the DejaVu font Debian installs.
SceneDrawer::Files ArtIn(const std::filesystem::path& contentDir);

// Plays in a window from the loading scene until the window is closed (or SIGINT or SIGTERM); the game
// saves through its quit path. Returns the exit code: 1, after one line saying why, when no window can
// be opened.
// The dated copies of the store are taken in `backupsFolder` every few minutes of play.
int RunWindowed(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                const std::filesystem::path& backupsFolder);

struct ScreenshotRequest {
  std::filesystem::path file;
  std::optional<double> seconds;      // game time before the presses; by default until the game scene starts
  std::vector<std::string> presses;   // object paths of the buttons to press, in order
};

// Starts the game as a player would, lets the request's `seconds` of game time pass (by default until
// the game scene has run its first frame), presses its buttons a frame apart (each aimed at through
// the hit-test, scrolled into view first when a scroll brings it out), lets a few frames pass for what
// they opened to show, writes that frame to `file` and quits through the quit path. Needs no display.
// Returns the exit code: 1, with the reason, when the file cannot be written or a button cannot be
// pressed (then no picture is written).
int RunScreenshot(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                  const ScreenshotRequest& request);
