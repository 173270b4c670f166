// The game-time mark's entries in the store: written and read back whole, none when absent, and an
// unreadable one logged and taken as none.
#include "game/data/GameTimeEntries.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono_literals;

// Each test gets its own in-memory store and a sink that keeps the logged lines, so a read is
// judged by both its result and what it logged. Tests write a whole mark first, then spoil or
// delete single keys before reading again.
class GameTimeEntriesTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetSink(&log); }
  // The sink is a fixture member, so Log has to drop the pointer before the fixture is destroyed.
  void TearDown() override { Log::SetSink(nullptr); }

  std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
  CapturingLogSink log;
  // Even cut to whole milliseconds, 5'000'000'000 would still exceed the unsigned 32-bit limit of
  // 4'294'967'295.
  const GameTimeMark mark{MakeLocalTime(2026, 11, 3, 23, 59, 58), "0c7e6a54-boot", std::chrono::microseconds{5'000'000'000'123}};
};

TEST_F(GameTimeEntriesTest, AWrittenMarkReadsBackWhole) {
  ASSERT_TRUE(GameTimeEntries::Write(*store, mark));
  const auto read = GameTimeEntries::Read(*store);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->accounted, mark.accounted);
  EXPECT_EQ(read->bootId, mark.bootId);
  EXPECT_EQ(read->sinceBoot, mark.sinceBoot) << "beyond 32 bits, to the microsecond";
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameTimeEntriesTest, NoEntriesAreNoMark) {
  EXPECT_FALSE(GameTimeEntries::Read(*store));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameTimeEntriesTest, AnEntryThatCannotBeReadMakesNoMarkAndIsLogged) {
  struct Damage {
    const char* key;
    const char* text;
  };
  const Damage damages[] = {
      {"GameTimeAccounted", "the 3rd of Smarch"},
      {"GameTimeSinceBoot", "-5"},
      {"GameTimeSinceBoot", "12 parsecs"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(std::string(damage.key) + " \"" + damage.text + "\"");
    // A line left from the previous round would satisfy the Has check below.
    log.lines.clear();
    // Restores the entry damaged last round, so one bad key alone explains the failed read.
    ASSERT_TRUE(GameTimeEntries::Write(*store, mark));
    ASSERT_TRUE(store->SetString(damage.key, damage.text));
    EXPECT_FALSE(GameTimeEntries::Read(*store));
    EXPECT_TRUE(log.Has("the stored game-time mark", LogLevel::Error));
  }
  ASSERT_TRUE(GameTimeEntries::Write(*store, mark));
  ASSERT_TRUE(store->DeleteKey("GameTimeBoot"));
  EXPECT_FALSE(GameTimeEntries::Read(*store)) << "a mark without its boot";
}

}  // namespace
