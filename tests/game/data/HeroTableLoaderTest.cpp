// The hero table loader: the shipped table, and every way a table is refused with a message naming
// the file, the entry and the rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/KeyValueStore.h"
#include "game/data/HeroTableLoader.h"
#include "game/data/JsonRecordReader.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CaseNames.h"

namespace {

using Json = JsonRecord::Json;
// The path is joined by literal concatenation at compile time, so the macro has to expand to a
// string literal.
constexpr const char* shippedFile = TALLORDER_CONTENT_DIR "/heroes.json";

// The name is pasted raw into the JSON text, so a quote or backslash in it would make the parse
// throw. Each percentage list holds two entries, which gives a hero levels 0 and 1; the level
// tests below count on that length.
Json Hero(const std::string& name) {
  return Json::parse(R"({"heroImg": "hero_x", "heroName": ")" + name +
                     R"(", "playerBio": "b", "addCashPercent": {"cashPercentages": [5, 6]},
                        "addDiamondPercent": {"diamondPercentages": [1, 2]},
                        "addStaminaPercent": {"staminaPercentages": [0, 3]}})");
}

// Three heroes at indexes 0 to 2, and the tests refer to them by position: Bo at 1 is why messages
// about "BoLevel" speak of cardDetails[1]. The inner pair of a string and a value makes nlohmann
// build an object with one key, not an array.
Json Table() { return Json{{"cardDetails", Json::array({Hero("Ada"), Hero("Bo"), Hero("Cy")})}}; }

TEST(HeroTableLoaderTest, TheShippedTableLoadsWithItsHeroesInOrder) {
  const HeroTableResult loaded = HeroTableLoader::Load(shippedFile);
  // An assertion that stops the test, because the lines after it dereference the table.
  ASSERT_TRUE(loaded.table) << loaded.error;
  ASSERT_EQ(loaded.table->cardDetails.size(), 5u);
  EXPECT_EQ(loaded.table->cardDetails[0].heroName, "Marta");
  EXPECT_EQ(loaded.table->cardDetails[4].heroName, "Lin");
  EXPECT_EQ(loaded.table->cardDetails[4].addStaminaPercent.staminaPercentages.front(), 10.0f);
  EXPECT_TRUE(loaded.error.empty());
}

// One refusal. The text is a function, so the JSON is built when its case runs and not when the
// suite is registered.
struct Bad {
  const char* name;
  std::function<std::string()> text;
  // Hero ids that something outside the table refers to; each must exist in it. Empty where the
  // case is about the table alone.
  std::vector<int32_t> namedIds;
  const char* message;  // the whole message after "heroes.json: "
};

class HeroTableRefusalTest : public testing::TestWithParam<Bad> {};

TEST_P(HeroTableRefusalTest, NamesTheFileTheEntryAndTheRule) {
  const Bad& c = GetParam();
  // The text goes in directly and "heroes.json" serves as the name that the message has to open
  // with.
  const HeroTableResult loaded = HeroTableLoader::LoadFromText(c.text(), "heroes.json", c.namedIds);
  EXPECT_FALSE(loaded.table);
  // The whole message is compared, so a change of wording in the loader needs the same change in
  // the rows below.
  EXPECT_EQ(loaded.error, std::string("heroes.json: ") + c.message);
}

using CaseNames::PrintTo;

// The rows that start from Table() break one rule each, so the expected message can come from that
// rule alone. Case names have to be unique, and gtest accepts only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(
    HeroTable, HeroTableRefusalTest,
    testing::Values(
        Bad{"NotAnObject", [] { return std::string("[1, 2]"); }, {}, "must hold a JSON object"},
        Bad{"NoHeroes", [] { return Json{{"cardDetails", Json::array()}}.dump(); }, {},
            "cardDetails must hold at least one hero"},
        Bad{"MissingMember",
            [] {
              Json t = Table();
              t["cardDetails"][1].erase("playerBio");
              return t.dump();
            },
            {}, "cardDetails[1].playerBio is missing"},
        Bad{"DuplicateName",
            [] {
              // The third hero takes the first one's name. The later entry is the one refused, and
              // the earlier one is named as the holder: index 2 against index 0.
              Json t = Table();
              t["cardDetails"][2]["heroName"] = "Ada";
              return t.dump();
            },
            {},
            "cardDetails[2].heroName \"Ada\" is already used by cardDetails[0] (a hero's name is the stem of its "
            "keys, so names must be unique)"},
        Bad{"EmptyName",
            [] {
              Json t = Table();
              t["cardDetails"][0]["heroName"] = "";
              return t.dump();
            },
            {}, "cardDetails[0].heroName must not be empty"},
        Bad{"EmptyPercentageList",
            [] {
              Json t = Table();
              t["cardDetails"][1]["addDiamondPercent"]["diamondPercentages"] = Json::array();
              return t.dump();
            },
            {}, "cardDetails[1].addDiamondPercent.diamondPercentages must hold at least the level-0 entry"},
        Bad{"NegativePercentage",
            [] {
              // The list [0, 3] becomes [0, -4]. The 0 before it is allowed, so the message must
              // name entry 1, not entry 0.
              Json t = Table();
              t["cardDetails"][2]["addStaminaPercent"]["staminaPercentages"][1] = -4;
              return t.dump();
            },
            {}, "cardDetails[2].addStaminaPercent.staminaPercentages[1] must be a percentage of 0 or more"},
        Bad{"RewardNamesAHeroTheTableLacks", [] { return Table().dump(); }, {0, 2, 3},
            "cardDetails has no hero 3, which a reward can hand out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroTableLoaderTest, NotJsonAndAMissingFileAreRefused) {
  const HeroTableResult notJson = HeroTableLoader::LoadFromText("{\"cardDetails\": [", "heroes.json");
  EXPECT_FALSE(notJson.table);
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // check. What follows the bracket is left open, since it describes the parse error.
  EXPECT_EQ(notJson.error.rfind("heroes.json: is not JSON (", 0), 0u) << notJson.error;
  const HeroTableResult missing = HeroTableLoader::Load("/nonexistent/heroes.json");
  EXPECT_FALSE(missing.table);
  EXPECT_EQ(missing.error, "/nonexistent/heroes.json: could not be read");
}

// The level is 64 bits wide so that a row can hold a value that no 32-bit level could.
struct Level {
  int64_t level;       // stored under "BoLevel"
  const char* repair;  // empty: left as stored
  // Not looked at when the repair text is empty, because the test returns before comparing it.
  int32_t repaired;
};
std::string NameOf(const Level& c) { return "Stored" + CaseNames::Number(c.level); }

class HeroLevelTest : public testing::TestWithParam<Level> {};

// Every hero of Table() has two entries per list: levels 0 and 1. A level past them plays at the
// last one; one below 0 or beyond 32 bits at level 0.
TEST_P(HeroLevelTest, AStoredLevelOutsideTheListsOfItsHeroIsRepaired) {
  // Declared before the store, so it is destroyed after it and the folder outlives the open
  // database.
  const TempFolder temp;
  std::string error;
  const auto store = KeyValueStore::Open(temp / "store.db", error);
  ASSERT_TRUE(store) << error;
  // The cast keeps a value that fits and changes one that doesn't: 4294967296 becomes 0, differs
  // from the original and takes the other branch.
  if (GetParam().level == static_cast<int32_t>(GetParam().level)) {
    ASSERT_TRUE(store->SetInt("BoLevel", static_cast<int32_t>(GetParam().level)));
  } else {  // only a change from outside the game stores this
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((temp / "store.db").string().c_str(), &db), SQLITE_OK);
    // The insert names no columns, so it depends on the number and order of the columns in entries
    // and has to follow a schema change. Outside a transaction SQLite commits it at once, which
    // lets the open store see the row.
    const std::string sql = "INSERT INTO entries VALUES ('BoLevel', 0, " + std::to_string(GetParam().level) + ", NULL)";
    // A failure here is recorded without leaving the test, so the connection is still closed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const HeroTableResult loaded = HeroTableLoader::LoadFromText(Table().dump(), "heroes.json");
  ASSERT_TRUE(loaded.table) << loaded.error;
  const auto repairs = HeroTableLoader::LevelRepairs(*loaded.table, *store);
  if (*GetParam().repair == '\0') {
    EXPECT_TRUE(repairs.empty());
    return;
  }
  // Ada and Cy have no stored level, and neither may produce a repair.
  ASSERT_EQ(repairs.size(), 1u);
  EXPECT_EQ(repairs[0].key, "BoLevel");
  EXPECT_EQ(repairs[0].level, GetParam().repaired);
  EXPECT_EQ(repairs[0].line, GetParam().repair);
}

// Level 1 is the last one that [5, 6] holds and 2 the first past it. 4294967296 is 2^32, whose low
// 32 bits are 0: a reader that cut it short would take it for a valid level 0 and report nothing.
INSTANTIATE_TEST_SUITE_P(
    HeroTable, HeroLevelTest,
    testing::Values(Level{0, "", 0}, Level{1, "", 1},
                    Level{2, "BoLevel was 2, now 1 (cardDetails[1].addCashPercent.cashPercentages holds 2 entries)", 1},
                    Level{2147483647,
                          "BoLevel was 2147483647, now 1 (cardDetails[1].addCashPercent.cashPercentages holds 2 entries)", 1},
                    Level{-1, "BoLevel was -1, now 0 (levels start at 0)", 0},
                    Level{4294967296, "BoLevel was 4294967296, now 0 (outside 32 bits)", 0}),
    CaseNames::Generator());

}  // namespace
