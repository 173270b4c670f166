// The headless run: fixed 60 frames per simulated second, then quit and a short report.
#include "app/HeadlessRun.h"

#include <csignal>
#include <cmath>
#include <ostream>

#include "engine/Host.h"
#include "engine/Number.h"
#include "engine/Time.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "game/data/GameUtilities.h"
#include "game/data/SaveStore.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int RunHeadless(double minutes, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell,
                const std::filesystem::path& storeFile, std::ostream& report) {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  Host host;
  RegisterScenes(host, configuration, store, shell);
  host.LoadScene(loadingSceneName);
  const float delta = 1.0f / static_cast<float>(Application::targetFrameRate);
  const auto frames = static_cast<int64_t>(std::llround(minutes * 60.0 * Application::targetFrameRate));
  int64_t run = 0;
  for (; run < frames && !stopRequested; ++run) host.RunFrame(delta);
  host.Quit();

  // Report what reached the store, which is what the next start will see.
  report << "simulated " << Number::ToText(static_cast<double>(run) / Application::targetFrameRate) << " s in "
         << run << " frames" << (stopRequested ? " (stopped early)" : "") << "\n";
  report << "save: " << storeFile.string() << " (key \"" << configuration.general.dataName << "\")\n";
  const auto text = SaveStore(store, configuration.general.dataName).Export();
  if (!text) {
    report << "nothing is saved yet: the run ended on the loading screen\n";
    return 0;
  }
  const DatabaseReadResult read = DatabaseJson::Read(*text);
  if (!read.database) {
    report << "the saved state could not be read back: " << read.error << "\n";
    return 1;
  }
  const Database& database = *read.database;
  report << "wallet: " << GameUtilities::Currencies::Convert(database.cash) << " cash ("
         << Number::ToText(database.cash) << "), " << database.diamond << " diamonds\n";
  report << "floors: " << database.Current().kitchen.size() << "\n";
  return 0;
}
