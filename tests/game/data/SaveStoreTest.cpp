// The save store: first start, saves of earlier versions, recovery of an unreadable text, export and
// import with backups.
#include "game/data/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/DateTimeText.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "tests/game/data/PlayedState.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* key = "TestSave";
using Json = nlohmann::ordered_json;

class SaveStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::SetCurrent(&clock);
    Log::SetSink(&log);
    configuration.general.startCash = 40;
    configuration.general.startDiamond = 9;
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

// A save of an earlier version lacks the members added since. Each one it lacks takes the value a new
// game has there (inside a list entry, a fresh record's), everything else loads as saved, and one
// information line names what was filled. The stored text itself is left alone until the next save.
TEST_F(SaveStoreTest, AnOlderSaveLoadsWithItsMissingMembersAtNewGameValues) {
  const Json played = Json::parse(DatabaseJson::Write(PlayedState(configuration)));
  const Json fresh = Json::parse(DatabaseJson::Write(Database(configuration)));
  struct Case {
    // Members the older text lacks, each with the value it loads with; null: the new game's value.
    std::vector<std::pair<const char*, Json>> missing;
    const char* filled;  // the paths the log line lists
  };
  const Case cases[] = {
      {{}, ""},
      // The top level.
      {{{"/diamond", nullptr}}, "diamond"},
      {{{"/freeCashData", nullptr}}, "freeCashData"},
      {{{"/restaurant", nullptr}}, "restaurant"},
      {{{"/tutorialCompleted", nullptr}}, "tutorialCompleted"},
      // Inside the restaurant.
      {{{"/restaurant/0/dateTime", nullptr}}, "restaurant[0].dateTime"},
      {{{"/restaurant/0/barrier", nullptr}}, "restaurant[0].barrier"},
      {{{"/restaurant/0/profile", nullptr}}, "restaurant[0].profile"},
      {{{"/restaurant/0/restaurantRecruitment", nullptr}}, "restaurant[0].restaurantRecruitment"},
      // Inside a nested record.
      {{{"/restaurant/0/elevator/level", nullptr}}, "restaurant[0].elevator.level"},
      {{{"/restaurant/0/barrier/nextBarrierFloor", nullptr}}, "restaurant[0].barrier.nextBarrierFloor"},
      {{{"/freeCashData/lastTimeGetFree", nullptr}}, "freeCashData.lastTimeGetFree"},
      {{{"/soundSetting/music", nullptr}}, "soundSetting.music"},
      // Inside a list entry.
      {{{"/restaurant/0/kitchen/1/level", 1}}, "restaurant[0].kitchen[1].level"},
      {{{"/restaurant/0/profile/0/lastActive", ""}, {"/restaurant/0/profile/0/experience", 0}},
       "restaurant[0].profile[0].lastActive, restaurant[0].profile[0].experience"},
      {{{"/restaurant/0/boost/boosts/0/remaining", 0}}, "restaurant[0].boost.boosts[0].remaining"},
      {{{"/item/0/itemCount", 0}}, "item[0].itemCount"},
      // Several levels at once, listed in reading order.
      {{{"/restaurant/0/kitchen/2/cash", 0.0}, {"/diamond", nullptr}, {"/restaurant/0/elevator/level", nullptr}},
       "diamond, restaurant[0].elevator.level, restaurant[0].kitchen[2].cash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filled);
    Json older = played;
    Json expected = played;
    for (const auto& [member, value] : c.missing) {
      const Json::json_pointer pointer(member);
      older[pointer.parent_pointer()].erase(pointer.back());
      expected[pointer] = value.is_null() ? fresh.at(pointer) : value;
    }
    ASSERT_TRUE(kv->SetString(key, older.dump()));
    log.lines.clear();

    const auto database = saves.Load(configuration);
    ASSERT_TRUE(database);
    EXPECT_EQ(DatabaseJson::Write(*database), expected.dump());
    std::vector<std::pair<LogLevel, std::string>> lines;
    for (const auto& line : log.lines) lines.emplace_back(line.level, line.text);
    std::vector<std::pair<LogLevel, std::string>> expectedLines;
    if (!c.missing.empty())
      expectedLines.emplace_back(LogLevel::Information,
                                 std::string("###Velloran  ###Game the saved state lacks members; they take their "
                                             "new-game values: ") + c.filled);
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(kv->GetString(key), older.dump());
    EXPECT_FALSE(kv->HasKey("TestSave.unreadable.2026-12-23 09:30:00"));
  }
}

TEST_F(SaveStoreTest, MembersTheGameDoesNotKnowAreIgnored) {
  const std::string text = DatabaseJson::Write(PlayedState(configuration));
  Json newer = Json::parse(text);
  for (const char* member : {"/seasonPass", "/restaurant/0/decor", "/restaurant/0/elevator/paint",
                             "/restaurant/0/kitchen/0/chef", "/item/0/rarity"})
    newer[Json::json_pointer(member)] = Json{{"level", 3}};
  ASSERT_TRUE(kv->SetString(key, newer.dump()));
  const auto database = saves.Load(configuration);
  ASSERT_TRUE(database);
  EXPECT_EQ(DatabaseJson::Write(*database), text);
  EXPECT_TRUE(log.lines.empty());
}

// Lacking members is the only gap a text may have: a wrong type, an unknown enumeration number or a
// text that is not JSON still makes it unreadable, also when members are missing beside the damage.
TEST_F(SaveStoreTest, DamageBesideMissingMembersStillGoesToTheBackupKey) {
  Json played = Json::parse(DatabaseJson::Write(PlayedState(configuration)));
  played["restaurant"][0].erase("kitchenRecruitment");  // an older text, so filling is under way
  struct Case {
    const char* pointer;  // the member damaged; nullptr: the text is cut short
    Json value;
    const char* why;
  };
  const Case cases[] = {
      {"/cash", "12", "cash must be a number"},
      {"/freeCashData/free", 1, "freeCashData.free must be true or false"},
      {"/restaurant/0/elevator", Json::array(), "restaurant[0].elevator must be an object"},
      {"/restaurant/0/kitchen/0/level", 1.5, "restaurant[0].kitchen[0].level must be an integer"},
      {"/restaurant/0/kitchen", nullptr, "restaurant[0].kitchen must be a list"},
      {nullptr, nullptr, "the text is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string damaged;
    if (c.pointer) {
      Json changed = played;
      changed[Json::json_pointer(c.pointer)] = c.value;
      damaged = changed.dump();
    } else {
      damaged = played.dump().substr(0, 200);
    }
    clock.Advance(std::chrono::minutes(1));  // each backup under a key of its own
    const std::string backupKey = std::string(key) + ".unreadable." + DateTimeText::FormatSortable(Clock::Now());
    ASSERT_TRUE(kv->SetString(key, damaged));
    log.lines.clear();

    const auto database = saves.Load(configuration);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->cash, 40);
    EXPECT_EQ(database->diamond, 9);
    EXPECT_EQ(kv->GetString(backupKey), damaged);
    EXPECT_EQ(kv->GetString(key), DatabaseJson::Write(*database));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "###Velloran  ###Game the earlier saved state is kept under \"" + backupKey + "\"");
    EXPECT_EQ(log.lines[1].level, LogLevel::Error);
    EXPECT_NE(log.lines[1].text.find(std::string("(") + c.why + ")"), std::string::npos) << log.lines[1].text;
  }
}

// Numbers no state can hold, in a text that is otherwise whole, are repaired as it loads: each is
// logged, and the game goes on from the saved state rather than a new one.
TEST_F(SaveStoreTest, EnumerationsWithoutANameAndAnUnknownRestaurantAreRepairedAtLoad) {
  Json played = Json::parse(DatabaseJson::Write(PlayedState(configuration)));
  played["restaurant"][0]["profile"][0]["skill"] = 6;
  played["restaurant"][0]["profile"][0]["location"] = -1;
  played["restaurant"][0]["barrier"]["state"] = 3;
  played["targetRestaurant"] = 4;
  ASSERT_TRUE(kv->SetString(key, played.dump()));
  log.lines.clear();
  const auto database = saves.Load(configuration);
  ASSERT_TRUE(database);
  EXPECT_EQ(database->cash, PlayedState(configuration).cash) << "the saved game goes on, not a new one";
  EXPECT_EQ(database->targetRestaurant, 0);
  EXPECT_EQ(database->Current().profile[0]->skill, ManagerSkill::UpgradeCost);
  EXPECT_EQ(database->Current().barrier.state, BarrierState::Locked);
  std::vector<std::string> errors;
  for (const auto& line : log.lines)
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("repaired: restaurant[0].barrier.state was 3, which is not a known BarrierState (0..2), now Locked"),
            std::string::npos) << errors[0];
  EXPECT_NE(errors[3].find("repaired: targetRestaurant was 4, now 0"), std::string::npos) << errors[3];
}

TEST_F(SaveStoreTest, AnUnreadableTextIsNeverReplacedBeforeItsBackupLands) {
  const TempFolder temp;
  const auto file = temp / "guard.db";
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

  const auto refused = saves.Import("{\"cash\": 1}", configuration);
  EXPECT_FALSE(refused.imported);
  EXPECT_EQ(refused.message, "not a readable saved state: restaurant is missing; nothing was changed");
  EXPECT_EQ(saves.Export(), before);

  Database other(configuration);
  other.cash = 999;
  const auto accepted = saves.Import(DatabaseJson::Write(other), configuration);
  EXPECT_TRUE(accepted.imported) << accepted.message;
  EXPECT_EQ(saves.Load(configuration)->cash, 999);
  EXPECT_EQ(kv->GetString("TestSave.backup.2026-12-23 09:30:00"), before);
}

// An export written by an earlier version lacks the members added since: it imports, each of them at
// its new-game value, as a load would read it.
TEST_F(SaveStoreTest, AnOlderExportImportsWithTheNewMembersFilled) {
  Database other(configuration);
  other.cash = 4321;
  other.Current().elevator.level = 7;
  nlohmann::ordered_json text = nlohmann::ordered_json::parse(DatabaseJson::Write(other));
  text["restaurant"][0]["elevator"].erase("cash");
  text.erase("diamond");
  const auto imported = saves.Import(text.dump(), configuration);
  ASSERT_TRUE(imported.imported) << imported.message;
  const auto loaded = saves.Load(configuration);
  EXPECT_EQ(loaded->cash, 4321);
  EXPECT_EQ(loaded->Current().elevator.level, 7);
  EXPECT_EQ(loaded->diamond, Database(configuration).diamond);
  EXPECT_EQ(loaded->Current().elevator.cash, 0);
}

TEST_F(SaveStoreTest, ExportOfAnEmptyStoreIsNothing) { EXPECT_FALSE(saves.Export()); }

}  // namespace
