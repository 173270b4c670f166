// The save store: first start, recovery of an unreadable text, export and import with backups.
#include "game/data/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"

namespace {

constexpr const char* key = "TestSave";

class SaveStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::SetCurrent(&clock);
    Log::SetSink(&log);
    configuration.general.startCash = 40;
    configuration.kitchen.barrierStep = 5;
  }
  void TearDown() override {
    Clock::SetCurrent(nullptr);
    Log::SetSink(nullptr);
  }

  int ErrorLines() const {
    int count = 0;
    for (const auto& line : log.lines) count += line.level == LogLevel::Error;
    return count;
  }

  FakeClock clock{MakeLocalTime(2026, 12, 23, 9, 30, 0)};
  CapturingLogSink log;
  Configuration configuration;
  std::unique_ptr<KeyValueStore> kv = KeyValueStore::OpenInMemory();
  SaveStore saves{*kv, key};
};

TEST_F(SaveStoreTest, FirstLoadStoresANewStateAndReturnsItsParsedCopy) {
  const auto database = saves.Load(configuration);
  ASSERT_TRUE(database);
  const auto stored = kv->GetString(key);
  ASSERT_TRUE(stored);
  EXPECT_EQ(DatabaseJson::Write(*database), *stored);
  EXPECT_EQ(database->cash, 40);
  EXPECT_EQ(database->Current().barrier.nextBarrierFloor, 5);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(SaveStoreTest, SaveStampsTheMomentAndLoadReadsItBack) {
  auto database = saves.Load(configuration);
  database->cash = 1234.5;
  clock.Advance(std::chrono::hours(2));
  ASSERT_TRUE(saves.Save(*database));
  const auto again = saves.Load(configuration);
  EXPECT_EQ(again->cash, 1234.5);
  EXPECT_EQ(again->Current().dateTime, "12/23/2026 11:30:00 AM");
}

TEST_F(SaveStoreTest, UnreadableTextIsKeptAndANewGameStarts) {
  for (const char* damaged : {"{\"cash\": oops", R"({"cash":"many"})"}) {
    ASSERT_TRUE(kv->SetString(key, damaged));
    log.lines.clear();
    const auto database = saves.Load(configuration);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->cash, 40);
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(DatabaseJson::Write(*database), kv->GetString(key).value());
  }
  // Both damaged texts survive, the second under a key of its own although the clock did not move.
  EXPECT_EQ(kv->GetString("TestSave.unreadable.2026-12-23 09:30:00"), "{\"cash\": oops");
  EXPECT_EQ(kv->GetString("TestSave.unreadable.2026-12-23 09:30:00 (2)"), R"({"cash":"many"})");
}

TEST_F(SaveStoreTest, AnUnreadableTextIsNeverReplacedBeforeItsBackupLands) {
  const auto file = std::filesystem::temp_directory_path() / ("tallorder-guard-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  std::string error;
  auto fileStore = KeyValueStore::Open(file, error);
  ASSERT_TRUE(fileStore) << error;
  ASSERT_TRUE(fileStore->SetString(key, "damaged"));

  // A second connection makes the store refuse every backup, as a full disk would refuse the write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  auto run = [&](const char* sql) { ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
  run("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key LIKE '%.unreadable.%' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");

  SaveStore guardedSaves(*fileStore, key);
  auto database = guardedSaves.Load(configuration);
  ASSERT_TRUE(database);
  EXPECT_FALSE(guardedSaves.Save(*database));
  EXPECT_EQ(fileStore->GetString(key), "damaged");

  run("DROP TRIGGER refuse");
  database->cash = 321;
  EXPECT_TRUE(guardedSaves.Save(*database));
  EXPECT_EQ(fileStore->GetString("TestSave.unreadable.2026-12-23 09:30:00"), "damaged");
  EXPECT_EQ(guardedSaves.Load(configuration)->cash, 321);

  sqlite3_close(other);
  fileStore.reset();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST_F(SaveStoreTest, AnIntegerUnderTheKeyIsUnreadableToo) {
  ASSERT_TRUE(kv->SetInt(key, 17));
  const auto database = saves.Load(configuration);
  ASSERT_TRUE(database);
  EXPECT_EQ(kv->GetString("TestSave.unreadable.2026-12-23 09:30:00"), "17");
}

TEST_F(SaveStoreTest, ImportKeepsThePreviousStateAndRefusesDamagedFiles) {
  auto database = saves.Load(configuration);
  const std::string before = saves.Export().value();

  const auto refused = saves.Import("{\"cash\": 1}");
  EXPECT_FALSE(refused.imported);
  EXPECT_EQ(refused.message, "not a readable saved state: diamond is missing; nothing was changed");
  EXPECT_EQ(saves.Export(), before);

  Database other(configuration);
  other.cash = 999;
  const auto accepted = saves.Import(DatabaseJson::Write(other));
  EXPECT_TRUE(accepted.imported) << accepted.message;
  EXPECT_EQ(saves.Load(configuration)->cash, 999);
  EXPECT_EQ(kv->GetString("TestSave.backup.2026-12-23 09:30:00"), before);
}

TEST_F(SaveStoreTest, ExportOfAnEmptyStoreIsNothing) { EXPECT_FALSE(saves.Export()); }

}  // namespace
