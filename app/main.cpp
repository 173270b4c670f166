// tallorder: reads the command line, the tuning data and the store, then plays, exports or imports.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/HeadlessRun.h"
#include "app/TimeServer.h"
#include "app/WindowRun.h"
#include "engine/KeyValueStore.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/HeroTableLoader.h"
#include "game/data/SaveStore.h"
#include "scenes/ShellObjects.h"

namespace {

constexpr const char* storeFileName = "tallorder.db";
constexpr const char* heroTableFile = "heroes.json";
constexpr double defaultHeadlessMinutes = 0.1;  // the loading bar and a few seconds of the game

int ExportSave(SaveStore& saves, const std::filesystem::path& storeFile) {
  const auto text = saves.Export();
  if (!text) {
    std::cerr << "tallorder: there is no saved state in " << storeFile.string() << "\n";
    return 1;
  }
  std::cout << *text << "\n";
  return 0;
}

int ImportSave(SaveStore& saves, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::cerr << "tallorder: could not read " << file.string() << "; nothing was changed\n";
    return 1;
  }
  const SaveStore::ImportResult result = saves.Import(text.str());
  (result.imported ? std::cout : std::cerr) << "tallorder: " << file.string() << ": " << result.message << "\n";
  return result.imported ? 0 : 1;
}

// Serves the time endpoint until SIGINT or SIGTERM.
int ServeTime(const CommandLine& line) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // taken by the waiting thread below, never mid-request

  TimeServer server;
  std::string error;
  const int port = server.Bind(line.bindAddress, *line.port, error);
  if (port < 0) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  std::atomic<bool> served = false;
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    while (!served) {  // a Stop before the loop has begun would be lost
      server.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  std::cout << "tallorder: time server on http://" << line.bindAddress << ":" << port << "/" << std::endl;
  const bool ok = server.Serve();
  served = true;
  kill(getpid(), SIGTERM);  // wakes the waiting thread when no signal came (Serve failed)
  stopper.join();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "tallorder: " << error << "\n" << CommandLine::Usage();
    return 2;
  }
  if (line->action == CommandLine::Action::Help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (line->action == CommandLine::Action::Version) {
    std::cout << "tallorder " << TALLORDER_VERSION << "\n";
    return 0;
  }
  if (line->action == CommandLine::Action::TimeServer) return ServeTime(*line);

  // The tuning data is checked before the store is opened, so bad data never touches a save.
  const std::filesystem::path content = line->contentDir.value_or(TALLORDER_CONTENT_DIR);
  ConfigurationResult loaded = ConfigurationLoader::Load(content / "configuration.json");
  if (!loaded.configuration) {
    std::cerr << "tallorder: " << loaded.error << "\n";
    return 1;
  }
  HeroTableResult heroes = HeroTableLoader::Load(content / heroTableFile);
  if (!heroes.table) {
    std::cerr << "tallorder: " << heroes.error << "\n";
    return 1;
  }
  loaded.configuration->heroes = std::move(*heroes.table);
  const Configuration& configuration = *loaded.configuration;

  const auto dataDir = DataDirectory(line->dataDir, error);
  if (!dataDir) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  const std::filesystem::path storeFile = *dataDir / storeFileName;
  const auto store = KeyValueStore::Open(storeFile, error);
  if (!store) {
    std::cerr << "tallorder: cannot open the save " << storeFile.string() << ": " << error << "\n";
    return 1;
  }
  // The heroes' stored levels must fall inside their percentage lists; checked before anything is written.
  if (const std::string levels = HeroTableLoader::CheckLevels(configuration.heroes, *store, (content / heroTableFile).string());
      !levels.empty()) {
    std::cerr << "tallorder: " << levels << "\n";
    return 1;
  }
  SaveStore saves(*store, configuration.general.dataName);

  switch (line->action) {
    case CommandLine::Action::ExportSave:
      return ExportSave(saves, storeFile);
    case CommandLine::Action::ImportSave:
      return ImportSave(saves, line->importFile);
    default:
      break;
  }
  ShellSettings shell;
  shell.adsFailLoads = line->adsFailLoads;
  if (line->screenshot) return RunScreenshot(configuration, *store, shell, ArtIn(content), *line->screenshot, line->seconds);
  if (!line->headless) return RunWindowed(configuration, *store, shell, ArtIn(content));
  HeadlessOptions headless;
  headless.minutes = line->minutes.value_or(defaultHeadlessMinutes);
  headless.bot = line->bot;
  headless.seed = line->seed;
  return RunHeadless(headless, configuration, *store, shell, storeFile, std::cout);
}
