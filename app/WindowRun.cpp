// The windowed run and the screenshot run: the host and its scenes, with the SDL front end.
#include "app/WindowRun.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/Backups.h"
#include "engine/Clock.h"
#include "engine/FrontEnd.h"
#include "engine/Host.h"
#include "engine/Time.h"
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

}  // namespace

SceneDrawer::Files ArtIn(const std::filesystem::path& contentDir) { return {contentDir / "sprites", fontFile}; }

int RunWindowed(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                const std::filesystem::path& backupsFolder) {
  std::string error;
  auto window = WindowFrontEnd::Open(art, "Tall Order", error);
  if (!window) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  std::signal(SIGHUP, StopLikeSigterm);  // after the window opened: SDL's own handlers are in place
  Host host;
  RegisterScenes(host, configuration, store, shell);
  host.LoadScene(loadingSceneName);
  Backups::Schedule backups(backupsFolder, Clock::Now());
  Run(host, *window, [&] { backups.Tick(store, Clock::Now()); });
  return 0;
}

int RunScreenshot(const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell, const SceneDrawer::Files& art,
                  const std::filesystem::path& file, std::optional<double> seconds) {
  // A path that cannot be written fails before the game runs.
  if (!std::ofstream(file, std::ios::binary).is_open()) {
    std::cerr << "tallorder: cannot write the screenshot to " << file.string() << "\n";
    return 1;
  }
  Host host;
  RegisterScenes(host, configuration, store, shell);
  host.LoadScene(loadingSceneName);
  const float delta = 1.0f / static_cast<float>(Application::targetFrameRate);
  const auto frames = static_cast<int64_t>(std::llround(seconds.value_or(longestStart) * Application::targetFrameRate));
  for (int64_t frame = 0; frame < frames && host.scene(); ++frame) {
    // By default, stop once the game scene has run its first frame (its labels are set by then).
    const bool gameStarted = host.scene()->name() == gameSceneName;
    host.RunFrame(delta);
    if (!seconds && gameStarted) break;
  }
  int code = 0;
  if (Scene* scene = host.scene()) {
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
