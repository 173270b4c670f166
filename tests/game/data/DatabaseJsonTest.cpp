// The saved state's JSON text: shape of a new state, lossless round trips, strict reading.
#include "game/data/DatabaseJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "tests/game/data/PlayedState.h"

namespace {

// Clock and Log hold plain pointers to this fixture's members, so they are set before each test
// and cleared before the members are destroyed. The clock must be in place before a Database is
// built, because a new state takes its date stamps from it.
class DatabaseJsonTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::SetCurrent(&clock);
    Log::SetSink(&log);
    // Three different numbers, so each can be recognised in the written text: 25 as cash, 7 as
    // diamond and 5 as nextBarrierFloor.
    configuration.general.startCash = 25;
    configuration.general.startDiamond = 7;
    configuration.kitchen.barrierStep = 5;
  }
  void TearDown() override {
    Clock::SetCurrent(nullptr);
    Log::SetSink(nullptr);
  }

  FakeClock clock{MakeLocalTime(2026, 3, 14, 21, 5, 7)};
  CapturingLogSink log;
  Configuration configuration;
};

// The whole text is compared, so a member that is added, renamed or moved fails here. The clock's
// 21:05:07 appears as 9:05:07 PM.
TEST_F(DatabaseJsonTest, NewStateHasEveryMemberInDeclarationOrder) {
  const Database database(configuration);
  EXPECT_EQ(DatabaseJson::Write(database),
            R"({"cash":25.0,"diamond":7,"targetRestaurant":0,"item":[],"nonConsume":[],)"
            R"("freeCashData":{"free":true,"watchAds":0,"lastTimeWatchAd":"3/14/2026 9:05:07 PM",)"
            R"("lastTimeGetFree":"3/14/2026 9:05:07 PM"},"soundSetting":{"sound":false,"music":false},)"
            R"("restaurant":[{"idleCash":0.0,"dateTime":"3/14/2026 9:05:07 PM",)"
            R"("boost":{"boostRemaining":0,"boosts":[]},)"
            R"("barrier":{"state":0,"unlockRemaining":0,"nextBarrierFloor":5},)"
            R"("elevator":{"level":1,"cash":0.0},"restaurant":{"level":1},"kitchen":[],"profile":[],)"
            R"("kitchenRecruitment":0,"elevatorRecruitment":0,"restaurantRecruitment":0,"offlineCashGain":0.0}],"tutorialCompleted":[]})");
}

// Equal texts alone would miss a value that the first Write had already rounded, so the values are
// also compared with the originals.
TEST_F(DatabaseJsonTest, PlayedStateReadsBackToTheSameText) {
  const std::string text = DatabaseJson::Write(PlayedState(configuration));
  const DatabaseReadResult read = DatabaseJson::Read(text);
  ASSERT_TRUE(read.database) << read.error;
  EXPECT_EQ(DatabaseJson::Write(*read.database), text);
  // The sum is 0.30000000000000004, which needs 17 significant digits; a shorter number would read
  // back as a different double.
  EXPECT_EQ(read.database->cash, 0.1 + 0.2);
  EXPECT_EQ(read.database->Current().idleCash, 123456789.123456789);
  // Twice the smallest positive double, still a subnormal, so it must not be flushed to zero on
  // the way.
  EXPECT_EQ(read.database->Current().kitchen[2]->cash, 5e-324 * 2);
  EXPECT_EQ(read.database->nonConsume[2], "ünïcode \"quoted\" \\ text");
  EXPECT_EQ(read.database->Current().profile[0]->experience, Experience::Master);
}

// JSON has no notation for infinity or NaN. Infinity becomes the largest double and NaN becomes 0,
// and the replacement leaves at least one log line.
TEST_F(DatabaseJsonTest, NonFiniteCashIsSavedAsTheNearestFiniteValue) {
  Database database(configuration);
  database.cash = std::numeric_limits<double>::infinity();
  database.Current().idleCash = std::nan("");
  const DatabaseReadResult read = DatabaseJson::Read(DatabaseJson::Write(database));
  ASSERT_TRUE(read.database) << read.error;
  EXPECT_EQ(read.database->cash, std::numeric_limits<double>::max());
  EXPECT_EQ(read.database->Current().idleCash, 0.0);
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(DatabaseJsonTest, DamagedTextsAreUnreadableAndNamed) {
  const auto good = nlohmann::ordered_json::parse(DatabaseJson::Write(PlayedState(configuration)));
  struct Case {
    const char* pointer;  // member to change; the value null removes it
    nlohmann::ordered_json value;
    const char* error;
  };
  // Numbers sit just outside their range: 2147483648 is one past the largest 32-bit integer, 6 one
  // past the last ManagerSkill, and -1 one before the first BarrierState. The text "12" is not
  // converted to a number.
  const Case cases[] = {
      {"/diamond", nullptr, "diamond is missing"},
      {"/cash", "12", "cash must be a number"},
      {"/diamond", 1.5, "diamond must be an integer"},
      {"/diamond", 2147483648LL, "diamond is out of the 32-bit range"},
      {"/soundSetting/music", 0, "soundSetting.music must be true or false"},
      {"/nonConsume/1", 4, "nonConsume[1] must be a text"},
      {"/restaurant/0/kitchen/2", "floor", "restaurant[0].kitchen[2] must be an object"},
      {"/restaurant/0/kitchen/1/level", nullptr, "restaurant[0].kitchen[1].level is missing"},
      {"/restaurant/0/profile/0/skill", 6, "restaurant[0].profile[0].skill is not a known ManagerSkill (0..5)"},
      {"/restaurant/0/barrier/state", -1, "restaurant[0].barrier.state is not a known BarrierState (0..2)"},
      {"/restaurant/0/boost/boosts", nlohmann::ordered_json::object(), "restaurant[0].boost.boosts must be a list"},
      {"/restaurant", nlohmann::ordered_json::array(), "restaurant must hold one entry"},
      {"/targetRestaurant", 1, "targetRestaurant does not name an entry of restaurant"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so every text carries exactly one damage.
    auto damaged = good;
    const nlohmann::ordered_json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      // Erasing goes through the parent: for /restaurant/0/kitchen/1/level the object is
      // /restaurant/0/kitchen/1 and the key is level.
      damaged[pointer.parent_pointer()].erase(pointer.back());
    } else {
      damaged[pointer] = c.value;
    }
    const DatabaseReadResult read = DatabaseJson::Read(damaged.dump());
    EXPECT_FALSE(read.database) << c.pointer;
    EXPECT_EQ(read.error, c.error) << c.pointer;
    // A text of an earlier version may lack members, but no other damage passes there either, except
    // what the loading repairs: an enumeration number without a name, a current restaurant past the list.
    if (c.value.is_null()) continue;
    const DatabaseReadResult older = DatabaseJson::Read(damaged.dump(), configuration);
    // True for three cases: skill 6, barrier state -1 and targetRestaurant 1. This depends on the
    // error wording, so a changed message must be changed here too.
    const bool repairable = std::string(c.error).find("is not a known") != std::string::npos ||
                            std::string(c.pointer) == "/targetRestaurant";
    EXPECT_EQ(older.database != nullptr, repairable) << c.pointer;
    EXPECT_EQ(older.error, repairable ? "" : c.error) << c.pointer;
    if (repairable) {
      EXPECT_EQ(older.repaired.size(), 1u) << c.pointer;
    }
  }
}

// The first three are not valid JSON; the last three are, but their top level is no object.
// Passing a configuration does not excuse either kind.
TEST_F(DatabaseJsonTest, TextsThatAreNotAStateAreUnreadable) {
  for (const char* text : {"", "{", "not json", "[1,2]", "42", "null"}) {
    const DatabaseReadResult reads[] = {DatabaseJson::Read(text), DatabaseJson::Read(text, configuration)};
    for (const DatabaseReadResult& read : reads) {
      EXPECT_FALSE(read.database) << text;
      EXPECT_FALSE(read.error.empty()) << text;
    }
  }
}

TEST_F(DatabaseJsonTest, TextsPastTheBoundsAreRefusedBeforeParsing) {
  const std::string state = DatabaseJson::Write(Database(configuration));
  std::string huge = state;
  // 14 is the length of "nonConsume":[ with its quotes, so the text lands inside the list, which
  // is empty in a new state and needs no comma. 5 << 20 is 5242880 characters, and the JSON stays
  // valid, so only its size can be refused.
  huge.insert(huge.find("\"nonConsume\":[") + 14, "\"" + std::string(5 << 20, 'x') + "\"");
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"arrays nested 100000 deep", std::string(100000, '['), "the text nests deeper than 32 levels"},
      {"objects nested 100000 deep", [] {
         std::string text;
         // Five characters a round make 500000 in all, well below 4 MB, so the depth limit is what
         // answers.
         for (int i = 0; i < 100000; ++i) text += "{\"a\":";
         return text;
       }(), "the text nests deeper than 32 levels"},
      {"a 5 MB text in nonConsume", huge, "the text is larger than 4 MB"},
  };
  for (const Case& c : cases) {
    const DatabaseReadResult reads[] = {DatabaseJson::Read(c.text), DatabaseJson::Read(c.text, configuration)};
    for (const DatabaseReadResult& read : reads) {
      EXPECT_FALSE(read.database) << c.name;
      // rfind from position 0 tests for a prefix, so the error may go on after the expected words.
      EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.name << ": " << read.error;
    }
  }
  // Brackets inside strings are text, not nesting.
  std::string bracketed = state;
  // The escaped quote does not end the string, so the brace after it is still text. A depth count
  // that overlooked the escape would take that brace for nesting.
  bracketed.insert(bracketed.find("\"nonConsume\":[") + 14, "\"" + std::string(1000, '[') + "\\\"{\"");
  const DatabaseReadResult read = DatabaseJson::Read(bracketed);
  ASSERT_TRUE(read.database) << read.error;
  ASSERT_EQ(read.database->nonConsume.size(), 1u);
  EXPECT_EQ(read.database->nonConsume[0], std::string(1000, '[') + "\"{");
}

}  // namespace
