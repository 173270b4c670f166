// The cost of the money text, and of saving and loading a late-game state (30 floors, 100 managers,
// 20 items): serialise and commit to an SQLite file, read and parse; beside the save, the yardstick of
// writing the same bytes to a plain file and syncing it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/KeyValueStore.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "game/data/GameUtilities.h"
#include "game/data/SaveStore.h"
#include "tests/support/TempFolder.h"

namespace {

// Times the money formatter alone, then three paths over a state that LateGameState builds the
// same way each time. The fixture gives each run its own store file and state, while SerialiseOnly
// touches no store, so its time set against SerialiseAndCommit shows roughly what saving through
// the store adds. SetUp can fail without stopping the benchmark body, so both fixture bodies test
// store before using it.
std::unique_ptr<Database> LateGameState() {
  Configuration configuration;
  configuration.kitchen.barrierStep = 5;
  auto database = std::make_unique<Database>(configuration);
  database->cash = 1.234567890123e45;
  Restaurant& restaurant = database->Current();
  for (int32_t floor = 0; floor < 30; ++floor)
    restaurant.kitchen.push_back(std::make_unique<KitchenData>(KitchenData{350 + floor, floor, 9.87654321e30 * floor}));
  for (int32_t i = 0; i < 100; ++i)
    restaurant.profile.push_back(std::make_unique<ManagerProfile>(ManagerProfile{
        i < 32, 1.5e20 * i, i % 30, 120 + i, "12/23/2026 9:17:22 AM", static_cast<Location>(i % 3),
        static_cast<ManagerSkill>(i % 6), static_cast<ManagerState>(i % 3), static_cast<Experience>(i % 4)}));
  // The first value grows by 600 while the second cycles through 2, 3 and 4: i = 4 gives {3000, 3,
  // 4}.
  for (int32_t i = 0; i < 20; ++i) database->item.push_back(std::make_unique<Item>(Item{600 * (i + 1), 2 + i % 3, i}));
  return database;
}

void MoneyText(benchmark::State& state) {
  const double amounts[] = {0, 999.5, 12345, 99960, 1.5e9, 7.77e33, 1e90, 5e95};
  size_t i = 0;
  // Cycling through the amounts makes the reported time an average over zero, small and very large
  // values.
  for (auto _ : state) benchmark::DoNotOptimize(GameUtilities::Currencies::Convert(amounts[i++ % std::size(amounts)]));
}
BENCHMARK(MoneyText);

class SaveFile : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    temp.emplace();
    file = *temp / "bench.db";
    std::string error;
    store = KeyValueStore::Open(file, error);
    if (!store) state.SkipWithError(error.c_str());
    database = LateGameState();
  }
  void TearDown(benchmark::State&) override {
    // The store closes first, because its file lies inside the folder that temp holds.
    store.reset();
    temp.reset();
  }

  std::optional<TempFolder> temp;
  std::filesystem::path file;
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<Database> database;
};

BENCHMARK_F(SaveFile, SerialiseAndCommit)(benchmark::State& state) {
  if (!store) return;
  SaveStore saves(*store, "BenchSave");
  // The text changes every time, as in play, so each iteration commits new pages and syncs them (the
  // store writes nothing for a text equal to the stored one, and the date moves once a second only).
  // The wallet moves too, so the text's length changes as it does between two saves of a game.
  int32_t& level = database->Current().kitchen.front()->level;
  for (auto _ : state) {
    ++level;
    database->cash *= 1.000123;
    if (!saves.Save(*database)) state.SkipWithError("the store refused the save");
  }
  state.counters["bytes"] = static_cast<double>(DatabaseJson::Write(*database).size());
}

// The yardstick for the save: the same bytes written to a plain file and synced, with one digit
// changed each time so that every write is new data. Argument 0 writes over the file in place, 1
// writes it anew (truncated first, as a program that rewrites its save file does). On a busy machine,
// compare the save with these in one run with --benchmark_enable_random_interleaving=true and
// --benchmark_repetitions, which take turns between them.
BENCHMARK_DEFINE_F(SaveFile, PlainWriteAndSync)(benchmark::State& state) {
  const bool anew = state.range(0) == 1;
  std::string text = DatabaseJson::Write(*database);
  const int file = open((*temp / "plain.json").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) {
    state.SkipWithError("cannot create the plain file");
    return;
  }
  const size_t digit = text.find_first_of("0123456789");
  for (auto _ : state) {
    text[digit] = text[digit] == '9' ? '0' : static_cast<char>(text[digit] + 1);
    if ((anew && ftruncate(file, 0) != 0) ||
        pwrite(file, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) || fsync(file) != 0)
      state.SkipWithError("the plain write failed");
  }
  close(file);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_REGISTER_F(SaveFile, PlainWriteAndSync)->Arg(0)->Arg(1);

BENCHMARK_F(SaveFile, ReadAndParse)(benchmark::State& state) {
  // Written once before the loop, so that only reading and parsing are timed; a null store
  // short-circuits before the write.
  if (!store || !store->SetString("BenchSave", DatabaseJson::Write(*database))) {
    state.SkipWithError("the store refused the save");
    return;
  }
  for (auto _ : state) {
    const auto text = store->GetString("BenchSave");
    benchmark::DoNotOptimize(DatabaseJson::Read(*text).database);
  }
}

void SerialiseOnly(benchmark::State& state) {
  const auto database = LateGameState();
  for (auto _ : state) benchmark::DoNotOptimize(DatabaseJson::Write(*database));
}
BENCHMARK(SerialiseOnly);

}  // namespace
