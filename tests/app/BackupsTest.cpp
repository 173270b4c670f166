// The dated backups of the store: copies that open on their own, names that sort by time, the
// pruning rules, the listing's lines, and the store put back from one.
#include "app/Backups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/SaveFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* key = "TallOrderSave";

class BackupsTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::SetCurrent(&clock);
    Log::SetSink(&log);
    configuration.general.dataName = key;
    std::string error;
    store = KeyValueStore::Open(folder.StoreFile(), error);
    ASSERT_NE(store, nullptr) << error;
  }
  void TearDown() override {
    Clock::SetCurrent(nullptr);
    Log::SetSink(nullptr);
  }
  void SaveCash(double cash, int floors = 0) {
    Database state(configuration);
    state.cash = cash;
    for (int i = 0; i < floors; ++i) {
      state.Current().kitchen.push_back(std::make_unique<KitchenData>());
      state.Current().kitchen.back()->floor = i;
    }
    ASSERT_TRUE(store->SetString(key, DatabaseJson::Write(state)));
  }
  Backups::Entry TakeAt(LocalTime when, const char* kind = "play") {
    std::string error;
    const auto entry = Backups::Take(*store, folder.BackupsFolder(), kind, when, error);
    EXPECT_TRUE(entry) << error;
    return entry.value_or(Backups::Entry{});
  }
  std::set<std::string> Ids() {
    std::set<std::string> ids;
    for (const auto& entry : Backups::List(folder.BackupsFolder())) ids.insert(entry.id);
    return ids;
  }

  FakeClock clock{MakeLocalTime(2026, 12, 23, 9, 0, 0)};
  CapturingLogSink log;
  TempFolder temp;
  SaveFolder folder{temp.path()};
  Configuration configuration;
  std::unique_ptr<KeyValueStore> store;
};

TEST_F(BackupsTest, ACopyHoldsTheStateOfItsMomentAndIsListedNewestFirst) {
  SaveCash(10, 2);
  const auto first = TakeAt(MakeLocalTime(2026, 12, 23, 9, 0, 0));
  SaveCash(2500, 3);
  const auto second = TakeAt(MakeLocalTime(2026, 12, 23, 9, 5, 0), "import");
  const auto third = TakeAt(MakeLocalTime(2026, 12, 23, 9, 5, 0), "import");
  EXPECT_EQ(first.id, "20261223-090000-play");
  EXPECT_EQ(second.id, "20261223-090500-import");
  EXPECT_EQ(third.id, "20261223-090500-import-2");
  const auto listed = Backups::List(folder.BackupsFolder());
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].id, third.id);
  EXPECT_EQ(listed[2].id, first.id);
  EXPECT_EQ(Backups::Describe(listed[2], configuration), "20261223-090000-play  2026-12-23 09:00:00  2 floors  10 cash");
  EXPECT_EQ(Backups::Describe(listed[1], configuration), "20261223-090500-import  2026-12-23 09:05:00  3 floors  2.5K cash");
  // Files that are no backup of ours are neither listed nor pruned.
  std::ofstream(folder.BackupsFolder() / "notes.txt") << "mine";
  EXPECT_EQ(Backups::List(folder.BackupsFolder()).size(), 3u);
  Backups::Prune(folder.BackupsFolder());
  EXPECT_TRUE(fs::exists(folder.BackupsFolder() / "notes.txt"));
}

TEST_F(BackupsTest, PruningKeepsTheNewestFiveAndOnePerHourAndPerDay) {
  SaveCash(1);
  // Two days of play, a copy every five minutes.
  const LocalTime start = MakeLocalTime(2026, 12, 1, 0, 0, 0);
  for (int i = 0; i < 2 * 24 * 12; ++i) TakeAt(start + std::chrono::minutes(5 * i));
  // Ten days before that, one copy a day at noon.
  for (int d = 1; d <= 10; ++d) TakeAt(start - std::chrono::days(d) + std::chrono::hours(12));
  for (int i = 0; i < 7; ++i) TakeAt(start + std::chrono::minutes(i), "restore");

  const std::set<std::string> ids = Ids();
  std::set<std::string> play;
  for (const auto& id : ids)
    if (id.ends_with("-play")) play.insert(id);
  // The newest five: 23:35 .. 23:55 of the second day.
  for (const char* id : {"20261202-235500-play", "20261202-235000-play", "20261202-234500-play",
                         "20261202-234000-play", "20261202-233500-play"})
    EXPECT_TRUE(play.contains(id)) << id;
  // The newest of each of the last 24 hours: hh:55 of the second day's every hour.
  for (int h = 0; h < 24; ++h) {
    char id[32];
    std::snprintf(id, sizeof id, "20261202-%02d5500-play", h);
    EXPECT_TRUE(play.contains(id)) << id;
  }
  EXPECT_FALSE(play.contains("20261201-225500-play")) << "the 25th hour back";
  // The newest of each of the last 7 days: the two days of play and five of the daily copies.
  for (const char* id : {"20261201-235500-play", "20261130-120000-play", "20261126-120000-play"})
    EXPECT_TRUE(play.contains(id)) << id;
  EXPECT_FALSE(play.contains("20261125-120000-play")) << "the eighth day back";
  // 23:55 is among the newest five and its hour's newest; nothing else is kept.
  EXPECT_EQ(play.size(), 5u + 24u - 1u + 1u + 5u);
  // Other kinds: the newest five of each.
  EXPECT_EQ(ids.size() - play.size(), 5u);
  EXPECT_FALSE(ids.contains("20261201-000000-restore"));
  EXPECT_TRUE(ids.contains("20261201-000600-restore"));
}

TEST_F(BackupsTest, AStorePutBackFromACopyHoldsTheCopysState) {
  SaveCash(10);
  const auto copy = TakeAt(MakeLocalTime(2026, 12, 23, 9, 0, 0));
  SaveCash(99);
  store.reset();
  std::string error;
  ASSERT_TRUE(folder.ReplaceStoreWith(copy.file, error)) << error;
  store = KeyValueStore::Open(folder.StoreFile(), error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(DatabaseJson::Read(store->GetString(key).value_or("")).database->cash, 10);
  // A copy that is no store is refused, and the store file stays as it was.
  const fs::path bad = temp / "bad.db";
  std::ofstream(bad) << "not a store";
  store.reset();
  EXPECT_FALSE(folder.ReplaceStoreWith(bad, error));
  EXPECT_FALSE(error.empty());
  store = KeyValueStore::Open(folder.StoreFile(), error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(DatabaseJson::Read(store->GetString(key).value_or("")).database->cash, 10);
}

}  // namespace
