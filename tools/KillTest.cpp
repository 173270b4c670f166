// tallorder_killtest: starts the headless game on a mid-game state again and again and kills it with
// SIGKILL at random moments, half of them while a save is being committed, then checks what the next
// start will load: a whole store (SQLite's integrity check), a readable state of the same game (never
// a new game, never a text set aside), saved no earlier than the one before, with a wallet that went
// back by no more than one save interval of income. Prints "N of N restarts clean" last.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/DataManager.h"
#include "game/data/DatabaseJson.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct Options {
  std::string binary;
  fs::path content;
  int kills = 1000;
  uint64_t seed = 1;
};

void Usage() {
  std::cerr << "usage: tallorder_killtest --binary PATH --content-dir DIR [--kills N] [--seed N]\n";
}

// What the store holds after a kill; `problem` is empty when it is sound.
struct Observed {
  std::string problem;
  double cash = 0;
  double idleCash = 0;
  size_t floors = 0;
  LocalTime stamp{};
};

// The texts the game set aside as unreadable ("<key>.unreadable.<time>"); -1 when it cannot tell.
int SetAsideTexts(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  int count = -1;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM entries WHERE substr(key, 1, length(?1)) = ?1", -1, &select,
                         nullptr) == SQLITE_OK) {
    const std::string prefix = key + ".unreadable.";
    sqlite3_bind_text(select, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(select) == SQLITE_ROW) count = sqlite3_column_int(select, 0);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return count;
}

Observed Observe(const fs::path& folder, const Configuration& configuration) {
  Observed seen;
  std::error_code listed;
  for (const auto& entry : fs::directory_iterator(folder, listed))
    if (entry.path().filename().string().find(".damaged.") != std::string::npos) {
      seen.problem = "a damaged store was set aside: " + entry.path().filename().string();
      return seen;
    }
  std::string error;
  // Opened as the game's next start opens it, which rolls back a commit the kill cut short.
  const auto store = KeyValueStore::Open(folder / "tallorder.db", error);
  if (!store) {
    seen.problem = "the store does not open: " + error;
    return seen;
  }
  if (!store->CheckIntegrity(error)) {
    seen.problem = "the integrity check failed: " + error;
    return seen;
  }
  if (const int setAside = SetAsideTexts(folder / "tallorder.db", configuration.general.dataName); setAside != 0) {
    seen.problem = std::to_string(setAside) + " saved texts were set aside as unreadable";
    return seen;
  }
  const auto text = store->GetString(configuration.general.dataName);
  if (!text) {
    seen.problem = "no saved state";
    return seen;
  }
  const DatabaseReadResult read = DatabaseJson::Read(*text, configuration);
  if (!read.database) {
    seen.problem = "the saved state is unreadable: " + read.error;
    return seen;
  }
  const auto stamp = DateTimeText::ParseGeneral(read.database->Current().dateTime);
  if (!stamp) {
    seen.problem = "the saved stamp does not read: " + read.database->Current().dateTime;
    return seen;
  }
  seen.cash = read.database->cash;
  seen.idleCash = read.database->Current().idleCash;
  seen.floors = read.database->Current().kitchen.size();
  seen.stamp = *stamp;
  return seen;
}

// A state some way into the game: five floors, the stations raised, a manager on every station (so
// the chain earns without taps and nobody spends), every hint done.
std::string MidGame(const Configuration& configuration) {
  Database state(configuration);
  state.cash = 250000;
  state.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  state.Current().elevator.level = 12;
  state.Current().restaurant.level = 12;
  for (int32_t i = 0; i < 5; ++i) {
    auto floor = std::make_unique<KitchenData>();
    floor->floor = i;
    floor->level = 10 - i;
    state.Current().kitchen.push_back(std::move(floor));
  }
  const auto manage = [&state](Location location, int32_t floor) {
    auto profile = std::make_unique<ManagerProfile>();
    profile->assign = true;
    profile->location = location;
    profile->kitchenFloor = floor;
    state.Current().profile.push_back(std::move(profile));
  };
  for (int32_t i = 0; i < 5; ++i) manage(Location::Kitchen, i);
  manage(Location::Elevator, 0);
  manage(Location::Restaurant, 0);
  return DatabaseJson::Write(state);
}

pid_t Start(const Options& options, const std::vector<std::string>& arguments) {
  std::cout.flush();  // the child must not write the parent's buffered lines again
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  std::vector<char*> argv{const_cast<char*>(options.binary.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::freopen("/dev/null", "w", stdout);
  std::freopen("/dev/null", "w", stderr);
  execv(options.binary.c_str(), argv.data());
  std::_Exit(127);
}

int Finish(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string contentDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--binary") options.binary = value;
    else if (flag == "--content-dir") options.content = value;
    else if (flag == "--kills") options.kills = std::atoi(value.c_str());
    else if (flag == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else return Usage(), 2;
  }
  if (options.binary.empty() || options.content.empty() || options.kills <= 0 || argc % 2 == 0) return Usage(), 2;
  Log::SetSink(nullptr);
  const ConfigurationResult loaded = ConfigurationLoader::Load(options.content / "configuration.json");
  if (!loaded.configuration) {
    std::cerr << "killtest: " << loaded.error << "\n";
    return 2;
  }
  const Configuration& configuration = *loaded.configuration;

  char pattern[] = "/tmp/tallorder-killtest-XXXXXX";
  if (!mkdtemp(pattern)) return std::perror("killtest: mkdtemp"), 2;
  const fs::path root = pattern, folder = root / "data", midGame = root / "mid-game.json";
  std::ofstream(midGame) << MidGame(configuration);
  const std::string dataFlag = folder.string(), contentFlag = options.content.string();
  if (Finish(Start(options, {"--data-dir", dataFlag, "--content-dir", contentFlag, "import-save", midGame.string()})) != 0) {
    std::cerr << "killtest: the mid-game state could not be imported\n";
    return 2;
  }

  std::mt19937_64 random(options.seed);
  const fs::path journal = folder / "tallorder.db-journal";
  Observed last = Observe(folder, configuration);
  if (!last.problem.empty()) {
    std::cerr << "killtest: the imported state: " << last.problem << "\n";
    return 2;
  }
  int clean = 0, duringSave = 0;
  for (int i = 0; i < options.kills; ++i) {
    const pid_t child = Start(options, {"--data-dir", dataFlag, "--content-dir", contentFlag, "--headless",
                                        "--minutes", "600", "--seed", std::to_string(i)});
    if (i % 2 == 0) {
      // Any moment: loading, playing, saving, taking a backup.
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(5000, 400000)(random)));
    } else {
      // While a save is being committed: the journal beside the file exists only then.
      const auto until = std::chrono::steady_clock::now() + 1s;
      while (!fs::exists(journal) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50us);
      duringSave += fs::exists(journal);
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
    }
    kill(child, SIGKILL);
    const int exit = Finish(child);

    Observed seen = Observe(folder, configuration);
    // The wallet may lose at most the income of one save interval, and the state stays the same game.
    const double allowance = last.idleCash * DataManager::autoSaveInterval;
    if (seen.problem.empty() && seen.floors != last.floors) seen.problem = "the floors changed: a new game?";
    if (seen.problem.empty() && seen.stamp < last.stamp) seen.problem = "an older save than the one before was loaded";
    if (seen.problem.empty() && seen.cash < last.cash - allowance)
      seen.problem = "the wallet went back from " + std::to_string(last.cash) + " to " + std::to_string(seen.cash);
    if (seen.problem.empty() && exit != -SIGKILL && exit != 0) seen.problem = "the game exited with " + std::to_string(exit);
    if (seen.problem.empty()) {
      ++clean;
      last = seen;
    } else {
      std::cout << "kill " << i + 1 << ": " << seen.problem << "\n";
      // Start the next round from a sound state again, so one fault is not counted many times.
      fs::remove_all(folder);
      Finish(Start(options, {"--data-dir", dataFlag, "--content-dir", contentFlag, "import-save", midGame.string()}));
      last = Observe(folder, configuration);
    }
  }
  std::cout << duringSave << " kills landed during a save; wallet " << last.cash << " at the end\n";
  fs::remove_all(root);
  std::cout << clean << " of " << options.kills << " restarts clean\n";
  return clean == options.kills ? 0 : 1;
}
