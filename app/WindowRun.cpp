// The windowed run and the screenshot run: the host and its scenes, with the SDL front end.
#include "app/WindowRun.h"

#include <cmath>
#include <csignal>
#include <iostream>

#include "app/Backups.h"
#include "engine/Clock.h"
#include "engine/FrontEnd.h"
#include "engine/Host.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapTarget.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowFrontEnd.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"

namespace {
// SDL turns SIGINT and SIGTERM into a quit event, which saves; a closed terminal's SIGHUP is made the
// same request, so that it does not end the game without its quit-time save.
void StopLikeSigterm(int) { std::raise(SIGTERM); }

constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// A start that never reaches the game scene (its data is broken, say) still ends.
constexpr double longestStart = 60.0;
// After the last press: long enough for a panel's opening to finish.
constexpr int settleFrames = 30;

// Presses the button at `path` in the scene, as a click at its centre; the reason when it cannot.
std::string Press(Host& host, const std::string& path) {
  Scene* scene = host.scene();
  if (!scene) return "the game has ended";
  TapTarget target = AimTap(*scene, path);
  if (!target.ready() && target.offCanvas) {
    ScrollIntoView(*scene, path);
    target = AimTap(*scene, path);
  }
  if (!target.ready()) return target.problem;
  if (!target.button->Click()) return "the button refused the press";
  return "";
}

}  // namespace

SceneDrawer::Files ArtIn(const std::filesystem::path& contentDir) { return {contentDir / "sprites", fontFile}; }

std::unique_ptr<WindowFrontEnd> OpenGameWindow(const SceneDrawer::Files& art, std::string& error) {
  return WindowFrontEnd::Open(art, "Tall Order", error);
}

int RunWindowed(WindowFrontEnd& window, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell,
                const std::filesystem::path& backupsFolder) {
  std::signal(SIGHUP, StopLikeSigterm);  // after the window opened: SDL's own handlers are in place
  Host host;
  RegisterScenes(host, configuration, store, shell);
  host.LoadScene(loadingSceneName);
  Backups::Schedule backups(backupsFolder, Clock::Now());
  Run(host, window, [&] { backups.Tick(store, Clock::Now()); });
  return 0;
}

int RunScreenshot(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                  const ScreenshotRequest& request) {
  const std::filesystem::path& file = request.file;
  Host host;
  RegisterScenes(host, configuration, store, shell);
  host.LoadScene(loadingSceneName);
  const float delta = 1.0f / static_cast<float>(Application::targetFrameRate);
  const auto frames = static_cast<int64_t>(std::llround(request.seconds.value_or(longestStart) * Application::targetFrameRate));
  for (int64_t frame = 0; frame < frames && host.scene(); ++frame) {
    // By default, stop once the game scene has run its first frame (its labels are set by then).
    const bool gameStarted = host.scene()->name() == gameSceneName;
    host.RunFrame(delta);
    if (!request.seconds && gameStarted) break;
  }
  int code = 0;
  for (const std::string& path : request.presses) {
    if (const std::string problem = Press(host, path); !problem.empty()) {
      std::cerr << "tallorder: cannot press " << path << ": " << problem << "; no screenshot written\n";
      code = 1;
      break;
    }
    std::cout << "tallorder: pressed " << path << "\n";
    host.RunFrame(delta);
  }
  if (!request.presses.empty())
    for (int frame = 0; frame < settleFrames && host.scene() && code == 0; ++frame) host.RunFrame(delta);
  if (Scene* scene = host.scene(); scene && code == 0) {
    scene->routines().PlaceWalkers();
    const ScreenshotResult shot = SaveScreenshot(*scene, art, file);
    if (!shot.written) {
      std::cerr << "tallorder: " << shot.error << "\n";
      code = 1;
    } else {
      std::cout << "tallorder: wrote " << file.string() << " (540 x 960, scene '" << scene->name() << "', "
                << shot.placeholders << " placeholders)\n";
    }
  }
  host.Quit();
  return code;
}
