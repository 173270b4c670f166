// The desktop side of the end-to-end tests: the real binary started as a process, and its window
// found, clicked (with xdotool), looked at and closed (as a window manager closes it) on the X display.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/FileText.h"
#include <vector>

#include "engine/Vector.h"

namespace Desktop {

using namespace std::chrono_literals;

// Runs `arguments` (the binary first) with standard output and error into `log`; the pid.
pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& log);
// Waits for `pid` to end; its exit code, or nullopt when it was still running after `limit` (it is
// then killed) or ended by a signal.
std::optional<int> Wait(pid_t pid, std::chrono::milliseconds limit);
// Polls `done` every 20 ms until it holds; false after `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
// Runs a command line made by the tests themselves and returns what it printed.
std::string Output(const std::string& command);

struct Window {
  uint64_t id = 0;
  int width = 0;
  int height = 0;
};
// The window titled exactly `title`, once it is mapped.
std::optional<Window> Find(const std::string& title, std::chrono::milliseconds limit);
// A left click at a point of the window's client area (press and release there).
void Click(const Window& window, Vector2 pixel);
// Presses keys (xdotool's names, "space", "Escape", "question") with the pointer over the window, so
// that they go to it as a player's typing does (the display has no window manager to give it focus).
void Press(const Window& window, const std::string& keys);
// The pixels of a part of the window, as 32-bit values.
std::vector<uint32_t> Grab(const Window& window, int x, int y, int width, int height);
// Asks the window to close, as the window manager's close button does.
void Close(const Window& window);

}  // namespace Desktop
