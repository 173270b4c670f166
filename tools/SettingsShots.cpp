// tallorder_settingshots: renders the settings screenshots of docs/ from the real game scene with its
// shell, as the app builds it, on a mid-game state: the settings panel as a new player finds it, the
// panel with every choice changed, and the game with each choice that changes the picture (the two
// other notations, high contrast, large text). The choices are made by tapping the panel's rows, as a
// player would; a fixed clock and a seeded random source make every run draw the same pictures.
//   tallorder_settingshots CONTENT_DIR SAVE_JSON OUTPUT_DIR
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/WindowRun.h"
#include "engine/BootClock.h"
#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapTarget.h"
#include "frontend/Screenshot.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/HeroTableLoader.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/Scenes.h"
#include "scenes/ShellObjects.h"

namespace fs = std::filesystem;

namespace {
constexpr ScenePath settingsButton = Paths::settingsButton;
const std::string closeButton = Paths::settings / "Close";
constexpr double frameSeconds = 1.0 / 60.0;

std::string Row(const char* name) { return Paths::settings / name; }

// The game on a clock of its own: 2026-03-14 09:30 when it starts, moving one frame per frame.
class Run {
 public:
  Run() {
    Clock::SetCurrent(&clock);
    BootClock::SetCurrent(&bootClock);
    Random::Seed(1);
  }
  ~Run() {
    host.Unload();
    Clock::SetCurrent(nullptr);
    BootClock::SetCurrent(nullptr);
  }

  void Frames(int count) {
    const auto step = std::chrono::microseconds(std::llround(frameSeconds * 1e6));
    for (int i = 0; i < count; ++i) {
      clock.Advance(step);
      bootClock.Advance(step);
      host.RunFrame(static_cast<float>(frameSeconds));
    }
  }
  // Taps each path as a player would (through the hit-test at its drawn centre), a frame apart.
  bool Tap(std::initializer_list<std::string> paths) {
    bool all = true;
    for (const std::string& path : paths) {
      const TapTarget target = AimTap(*host.scene(), path);
      if (!target.ready()) std::cerr << "tallorder_settingshots: cannot tap " << path << ": " << target.problem << "\n";
      all = target.ready() && target.button->Click() && all;
      Frames(1);
    }
    return all;
  }
  bool Shoot(const SceneDrawer::Files& art, const fs::path& file) {
    host.scene()->routines().PlaceWalkers();
    const ScreenshotResult shot = SaveScreenshot(*host.scene(), art, file);
    if (!shot.written) std::cerr << "tallorder_settingshots: " << shot.error << "\n";
    else std::cout << "wrote " << file.string() << " (" << shot.placeholders << " placeholders)\n";
    return shot.written && shot.placeholders == 0;
  }

  Host host;
  FakeClock clock{MakeLocalTime(2026, 3, 14, 9, 30)};
  FakeBootClock bootClock;
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tallorder_settingshots CONTENT_DIR SAVE_JSON OUTPUT_DIR\n";
    return 2;
  }
  const fs::path content = argv[1];
  const fs::path out = argv[3];
  ConfigurationResult loaded = ConfigurationLoader::Load(content / "configuration.json");
  HeroTableResult heroes = HeroTableLoader::Load(content / "heroes.json");
  if (!loaded.configuration || !heroes.table) {
    std::cerr << "tallorder_settingshots: the content does not load: " << loaded.error << heroes.error << "\n";
    return 1;
  }
  loaded.configuration->heroes = std::move(*heroes.table);
  const Configuration& configuration = *loaded.configuration;
  std::stringstream save;
  save << std::ifstream(argv[2]).rdbuf();
  const SceneDrawer::Files art = ArtIn(content);
  const ShellSettings shell;

  std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
  if (!store->SetString(configuration.general.dataName, save.str())) return 1;
  Run run;
  RegisterScenes(run.host, configuration, *store, shell);
  const auto start = [&] {
    run.host.LoadScene(gameSceneName);
    run.Frames(30 * 60);  // the stations have stock to show
  };

  start();
  bool ok = run.Tap({settingsButton}) && run.Shoot(art, out / "settings.png");
  ok = run.Tap({Row("Numbers"), Row("ConfirmDiamonds"), Row("BatterySaver"), Row("ReducedMotion")}) && ok;
  ok = run.Shoot(art, out / "settings-changed.png") && ok;
  ok = run.Tap({closeButton}) && run.Shoot(art, out / "settings-scientific.png") && ok;
  ok = run.Tap({settingsButton, Row("Numbers"), closeButton}) && run.Shoot(art, out / "settings-engineering.png") && ok;
  ok = run.Tap({settingsButton, Row("Numbers"), Row("HighContrast"), closeButton}) && ok;
  ok = run.Shoot(art, out / "settings-high-contrast.png") && ok;
  ok = run.Tap({settingsButton, Row("HighContrast"), Row("LargeText"), closeButton}) && ok;
  ok = run.Shoot(art, out / "settings-large-text.png") && ok;
  // Both display choices with the panel open, read back from the store by a new start.
  ok = run.Tap({settingsButton, Row("HighContrast")}) && ok;
  start();
  ok = run.Tap({settingsButton}) && run.Shoot(art, out / "settings-contrast-large.png") && ok;
  return ok ? 0 : 1;
}
