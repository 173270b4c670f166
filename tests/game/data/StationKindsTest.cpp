// The station kinds' table: one row per Location in number order, each row's key naming its own
// member of configuration.json, and its hire counter saved under its own name.
#include "game/data/StationKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "game/data/ConfigurationLoader.h"
#include "game/data/Database.h"
#include "game/data/DatabaseJson.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads the file again on each call, so a test can overwrite members of its copy without affecting
// the next one. A missing or malformed file makes the parse throw, which fails the test that
// called it.
Json Shipped() {
  std::ifstream file(TALLORDER_CONTENT_DIR "/configuration.json");
  return Json::parse(file);
}

TEST(StationKindsTest, OneRowPerLocationInNumberOrderFoundByLocationAndByKey) {
  const auto kinds = StationKinds();
  // The size check and the index check in the loop work together: with as many rows as names and
  // row i holding number i, no location can be absent, doubled or out of place.
  ASSERT_EQ(kinds.size(), std::size(StoredEnum<Location>::names));
  for (size_t i = 0; i < kinds.size(); ++i) {
    const StationKind& kind = kinds[i];
    EXPECT_EQ(static_cast<size_t>(kind.location), i) << kind.key;
    // Addresses are compared, not contents, so each look-up has to return the table's own row.
    EXPECT_EQ(FindStationKind(kind.location), &kind) << kind.key;
    EXPECT_EQ(FindStationKind(std::string_view(kind.key)), &kind) << kind.key;
    EXPECT_EQ(&StationKindOf(kind.location), &kind) << kind.key;
    EXPECT_FALSE(kind.allowedSkills.empty()) << kind.key;
  }
}

TEST(StationKindsTest, ANumberOrKeyOfNoStationFindsNoRowAndShowsAsTheKitchen) {
  // The rows are numbered 0 to 2, so 7 belongs to none of them.
  const Location damaged = static_cast<Location>(7);
  EXPECT_EQ(FindStationKind(damaged), nullptr);
  EXPECT_EQ(FindStationKind(std::string_view("lift")), nullptr);
  EXPECT_EQ(FindStationKind(std::string_view("Kitchen")), nullptr) << "keys are the lower-case member names";
  EXPECT_EQ(StationKindOf(damaged).location, Location::Kitchen);
}

TEST(StationKindsTest, KeysAreListedInTableOrder) {
  // The given separator stands only before the last key; earlier keys are parted by a comma.
  EXPECT_EQ(StationKeys(" or "), "kitchen, elevator or restaurant");
  EXPECT_EQ(StationKeys(", "), "kitchen, elevator, restaurant");
}

// Each row's key and tuning reach the same member: a value written under the key is what the
// row's tuning reads, and a broken one is refused under that key's name.
TEST(StationKindsTest, EachKeyNamesTheMemberItsTuningReads) {
  for (const StationKind& kind : StationKinds()) {
    // Rows get 1000, 1001 and 1002 here and 1010 to 1012 for the price, so a tuning that reads
    // another station's member, or the wrong field, yields a number that does not match.
    const int32_t marker = 1000 + static_cast<int32_t>(kind.location);
    Json json = Shipped();
    json[kind.key]["maxLevel"] = marker;
    json[kind.key]["baseManagerPrice"] = marker + 10;
    const ConfigurationResult loaded = ConfigurationLoader::LoadFromText(json.dump(), "configuration.json");
    ASSERT_TRUE(loaded.configuration) << loaded.error;
    EXPECT_EQ(kind.tuning(*loaded.configuration).maxLevel, marker) << kind.key;
    EXPECT_EQ(kind.tuning(*loaded.configuration).baseManagerPrice, marker + 10) << kind.key;

    json[kind.key]["hireManagerFactor"] = 0;
    EXPECT_EQ(ConfigurationLoader::LoadFromText(json.dump(), "configuration.json").error,
              "configuration.json: " + std::string(kind.key) + ".hireManagerFactor must be greater than 0");
  }
}

TEST(StationKindsTest, EachHireCounterIsSavedUnderItsOwnName) {
  FakeClock clock{MakeLocalTime(2026, 3, 14, 21, 5, 7)};
  Clock::SetCurrent(&clock);
  Database database{Configuration{}};
  // The counters become 40, 41 and 42, so two swapped names would show.
  for (const StationKind& kind : StationKinds())
    database.Current().RecruitmentOf(kind.location) = 40 + static_cast<int32_t>(kind.location);
  const Json saved = Json::parse(DatabaseJson::Write(database));
  // The clock is a local object, so the shared pointer to it is cleared before the test returns.
  Clock::SetCurrent(nullptr);
  for (const StationKind& kind : StationKinds())
    EXPECT_EQ(saved["restaurant"][0][kind.recruitmentKey], 40 + static_cast<int32_t>(kind.location)) << kind.key;
}

}  // namespace
