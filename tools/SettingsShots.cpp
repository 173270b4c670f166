// tallorder_settingshots: renders the settings screenshots of docs/ from the real game scene with its
// shell, as the app builds it, on a mid-game state: the settings panel as a new player finds it, the
// panel with every choice changed, and the game with each choice that changes the picture (the two
// other notations, high contrast, large text). The choices are made by tapping the panel's rows, as a
// player would; a fixed clock and a seeded random source make every run draw the same pictures.
//   tallorder_settingshots CONTENT_DIR SAVE_JSON OUTPUT_DIR
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "app/WindowRun.h"
#include "engine/Host.h"
#include "engine/Random.h"
#include "frontend/Screenshot.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/HeroTableLoader.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "scenes/ShellObjects.h"
#include "tests/support/TestHost.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* settingsButton = "Shell/SafeArea/SettingsButton";
constexpr const char* closeButton = "Shell/SafeArea/Settings/Close";

std::string Row(const char* name) { return std::string("Shell/SafeArea/Settings/") + name; }

bool Shoot(TestHost& test, const SceneDrawer::Files& art, const fs::path& file) {
  const ScreenshotResult shot = SaveScreenshot(test.scene(), art, file);
  if (!shot.written) std::cerr << "tallorder_settingshots: " << shot.error << "\n";
  else std::cout << "wrote " << file.string() << " (" << shot.placeholders << " placeholders)\n";
  return shot.written && shot.placeholders == 0;
}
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

  TestHost test;
  Random::Seed(1);
  if (!test.store().SetString(configuration.general.dataName, save.str())) return 1;
  RegisterScenes(test.host, configuration, test.store(), shell);
  const auto start = [&] {
    test.host.LoadScene(gameSceneName);
    test.StepSeconds(30.0);  // the stations have stock to show
  };
  const auto tap = [&](std::initializer_list<std::string> paths) {
    bool all = true;
    for (const std::string& path : paths) all = test.Tap(path) && all;
    test.Step();
    return all;
  };

  start();
  bool ok = tap({settingsButton}) && Shoot(test, art, out / "settings.png");
  ok = tap({Row("Numbers"), Row("ConfirmDiamonds"), Row("BatterySaver"), Row("ReducedMotion")}) && ok;
  ok = Shoot(test, art, out / "settings-changed.png") && ok;
  ok = tap({closeButton}) && Shoot(test, art, out / "settings-scientific.png") && ok;
  ok = tap({settingsButton, Row("Numbers"), closeButton}) && Shoot(test, art, out / "settings-engineering.png") && ok;
  ok = tap({settingsButton, Row("Numbers"), Row("HighContrast"), closeButton}) && ok;
  ok = Shoot(test, art, out / "settings-high-contrast.png") && ok;
  ok = tap({settingsButton, Row("HighContrast"), Row("LargeText"), closeButton}) && ok;
  ok = Shoot(test, art, out / "settings-large-text.png") && ok;
  // Both display choices with the panel open, read back from the store by a new start.
  ok = tap({settingsButton, Row("HighContrast")}) && ok;
  start();
  ok = tap({settingsButton}) && Shoot(test, art, out / "settings-contrast-large.png") && ok;
  test.host.Unload();
  return ok ? 0 : 1;
}
