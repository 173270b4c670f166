// The game with pictures: in a desktop window (the default), or one frame rendered to a PNG file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"

class KeyValueStore;
class WindowFrontEnd;
struct Configuration;
struct ShellSettings;

// The pictures under `contentDir` (its sprites/ folder) and the DejaVu font Debian installs.
SceneDrawer::Files ArtIn(const std::filesystem::path& contentDir);

// The game's window; nullptr, with `error` saying why, when none can be opened (no display, for one).
std::unique_ptr<WindowFrontEnd> OpenGameWindow(const SceneDrawer::Files& art, std::string& error);

// Plays in `window` from the loading scene until it is closed (or SIGINT or SIGTERM); the game saves
// through its quit path. The dated copies of the store are taken in `backupsFolder` every few minutes
// of play. Returns the exit code.
int RunWindowed(WindowFrontEnd& window, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell,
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
// The caller has checked that `file` can be written (CheckOutputs). Returns the exit code: 1, with the
// reason, when the picture could not be written or a button cannot be pressed (then none is written).
int RunScreenshot(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                  const ScreenshotRequest& request);
