// Processes, xdotool and Xlib for the end-to-end tests.
#include "tests/e2e/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

// Handed on to the child in Start, so that it finds the same display as the tests.
extern char** environ;

namespace Desktop {

pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The order counts: descriptor 1 must be the log before 2 is made a copy of it. Sharing one open
  // file, the two streams do not overwrite each other.
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number rather than -1, and it does not search PATH, so the binary
  // is given by its path.
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

std::optional<int> Wait(pid_t pid, std::chrono::milliseconds limit) {
  int status = 0;
  // waitpid gives 0 while the child runs; only its own pid counts as the end.
  const bool ended = WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
  if (!ended) {
    kill(pid, SIGKILL);
    // After the kill a blocking wait collects the status, so no zombie stays.
    waitpid(pid, &status, 0);
    return std::nullopt;
  }
  return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // One last look, for a condition that came true during the final sleep; with a limit of zero it
  // is the only one.
  return done();
}

std::string Output(const std::string& command) {
  std::string text;
  // A command that cannot be started gives the same empty text as one that prints nothing.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

std::optional<Window> Find(const std::string& title, std::chrono::milliseconds limit) {
  Window window;
  const bool found = WaitUntil(
      [&] {
        // The anchors keep a longer title that merely contains this one from matching.
        const std::string id = Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
        if (id.empty()) return false;
        window.id = std::stoull(id);
        std::istringstream shell(Output("xdotool getwindowgeometry --shell " + std::to_string(window.id)));
        for (std::string line; std::getline(shell, line);) {
          if (line.starts_with("WIDTH=")) window.width = std::stoi(line.substr(6));
          if (line.starts_with("HEIGHT=")) window.height = std::stoi(line.substr(7));
        }
        // Both sizes start at 0, so a window whose geometry could not be read yet is asked about
        // again at the next poll.
        return window.width > 0 && window.height > 0;
      },
      limit);
  return found ? std::optional<Window>(window) : std::nullopt;
}

void Click(const Window& window, Vector2 pixel) {
  // Output returns once xdotool has ended, so the click has been sent by then. Fractions are cut:
  // 10.9 becomes 10.
  Output("xdotool mousemove --window " + std::to_string(window.id) + " " + std::to_string(static_cast<int>(pixel.x)) +
         " " + std::to_string(static_cast<int>(pixel.y)) + " click 1");
}

void Press(const Window& window, const std::string& keys) {
  Output("xdotool mousemove --window " + std::to_string(window.id) + " 1 1 key --delay 50 " + keys);
}

std::vector<uint32_t> Grab(const Window& window, int x, int y, int width, int height) {
  std::vector<uint32_t> pixels;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return pixels;
  // Stored row by row from the top: the pixel at (column, row) of the part is at row * width +
  // column. Without an image the result stays empty.
  if (XImage* image = XGetImage(display, window.id, x, y, width, height, AllPlanes, ZPixmap)) {
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column)
        pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return pixels;
}

void Close(const Window& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the message goes to the client that created the window, which then
  // decides itself how to close.
  XSendEvent(display, window.id, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
}

}  // namespace Desktop
