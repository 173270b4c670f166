// The SQLite key-value store: typed round trips, deletion, files that reopen, refused places, atomic batches.
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/FileText.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder path of its own inside a private temporary folder; the folder itself
// does not exist until a test makes it.
class KeyValueStoreFileTest : public testing::Test {
 protected:

  // A missing store is recorded as a non-fatal failure and the null pointer is still returned,
  // since a fatal ASSERT cannot be used in a function that returns a value. Callers therefore
  // check for null themselves before they use the store.
  std::unique_ptr<KeyValueStore> OpenOrFail(const fs::path& file) {
    std::string error;
    auto store = KeyValueStore::Open(file, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  // Declared before `folder`, whose initializer reads it. Members are built in declaration order,
  // so swapping the two would build the path from an object that does not exist yet.
  TempFolder temp;
  fs::path folder = temp / "store";
};

TEST(KeyValueStoreTest, IntsRoundTripAcrossTheWholeRange) {
  auto store = KeyValueStore::OpenInMemory();
  // All values go under one key, so from the second pass on each write must also replace the value
  // before it. The two limits would expose a conversion that narrows or loses the sign.
  for (const int32_t value : {0, 1, -1, 42, INT32_MAX, INT32_MIN}) {
    ASSERT_TRUE(store->SetInt("number", value));
    EXPECT_EQ(store->GetInt("number"), value);
  }
}

TEST(KeyValueStoreTest, TextsRoundTripByteForByte) {
  auto store = KeyValueStore::OpenInMemory();
  // The text with a zero byte needs its length given, 4 + 1 + 3 = 8, because building it from the
  // literal alone would stop at "with". The quoted text would break a statement that had it
  // spliced in instead of bound, and the last one is 1,048,576 characters long.
  const std::string texts[] = {
      "",
      "plain",
      "3/14/2026 9:05:07 PM",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x9C",  // accented letter, euro sign, a bowl emoji
      std::string("with\0nul", 8),
      "quote ' and \"; DROP TABLE entries; --",
      std::string(1 << 20, 'x'),
  };
  for (const auto& text : texts) {
    ASSERT_TRUE(store->SetString("text", text));
    const auto read = store->GetString("text");
    // An empty text must come back as a present value of length zero, which is different from the
    // empty optional that an absent key gives.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);
  }
  EXPECT_TRUE(store->HasKey("text"));
}

TEST(KeyValueStoreTest, KeysAreExactTexts) {
  auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store->SetInt("chest0", 1));
  ASSERT_TRUE(store->SetInt("Chest0", 2));
  // The empty text is a key like the others and must not be taken to mean "no key".
  ASSERT_TRUE(store->SetInt("", 3));
  ASSERT_TRUE(store->SetInt("' OR 1=1 --", 4));
  EXPECT_EQ(store->GetInt("chest0"), 1);
  EXPECT_EQ(store->GetInt("Chest0"), 2);
  EXPECT_EQ(store->GetInt(""), 3);
  EXPECT_EQ(store->GetInt("' OR 1=1 --"), 4);
  // Only a full match counts: "chest" is a prefix of a stored key and still absent.
  EXPECT_FALSE(store->HasKey("chest"));
}

TEST(KeyValueStoreTest, MissingKeysGiveNothingOrTheFallback) {
  auto store = KeyValueStore::OpenInMemory();
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetInt("absent"), std::nullopt);
  EXPECT_EQ(store->GetString("absent"), std::nullopt);
  // With a second argument the getters return a plain value, so a caller that must tell an absent
  // key from a stored 7 has to use the form without a fallback.
  EXPECT_EQ(store->GetInt("absent", 7), 7);
  EXPECT_EQ(store->GetString("absent", "none"), "none");
}

TEST(KeyValueStoreTest, DeleteRemovesOnlyThatKey) {
  auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store->SetInt("a", 1));
  ASSERT_TRUE(store->SetString("b", "two"));
  ASSERT_TRUE(store->DeleteKey("a"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a"), std::nullopt);
  EXPECT_EQ(store->GetString("b"), "two");
  // Deleting reports whether the statement worked, not whether a row was there, so an absent key
  // still gives true.
  EXPECT_TRUE(store->DeleteKey("never-written"));
}

TEST(KeyValueStoreTest, AKeyHoldsOneKindAtATime) {
  auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store->SetString("slot", "12"));
  EXPECT_TRUE(store->HasKey("slot"));
  // The text "12" is not parsed into a number: asking for the other kind looks the same as asking
  // for an absent key, fallback included. HasKey ignores the kind, so it can be true while a
  // getter returns nothing.
  EXPECT_EQ(store->GetInt("slot"), std::nullopt);
  EXPECT_EQ(store->GetInt("slot", -1), -1);

  // Writing the other kind replaces the entry as a whole. If the old text stayed beside the new
  // number, the next read would still find it.
  ASSERT_TRUE(store->SetInt("slot", 12));
  EXPECT_EQ(store->GetString("slot"), std::nullopt);
  EXPECT_EQ(store->GetInt("slot"), 12);
}

TEST(KeyValueStoreTest, SetStringsWritesEveryPair) {
  auto store = KeyValueStore::OpenInMemory();
  // "b" starts as a number, so the batch has to change the kind of an existing entry as well as
  // add new ones.
  ASSERT_TRUE(store->SetInt("b", 5));
  ASSERT_TRUE(store->SetStrings({{"a", "1"}, {"b", "2"}, {"c", ""}}));
  EXPECT_EQ(store->GetString("a"), "1");
  EXPECT_EQ(store->GetString("b"), "2");
  EXPECT_EQ(store->GetString("c"), "");
  // An empty batch has nothing to fail on and counts as success.
  EXPECT_TRUE(store->SetStrings({}));
}

TEST_F(KeyValueStoreFileTest, ValuesSurviveReopeningTheFile) {
  // Neither `folder` nor "nested" exists yet, so opening has to create the whole chain of parent
  // folders.
  const auto file = folder / "nested" / "save.db";
  {
    // This store is destroyed at the end of the block, before the file is opened again, so the
    // values checked later can only come from the file.
    auto store = OpenOrFail(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("level", 17));
    ASSERT_TRUE(store->SetString("save", "{\"cash\":25.0}"));
    ASSERT_TRUE(store->SetString("gone", "x"));
    ASSERT_TRUE(store->DeleteKey("gone"));
  }
  EXPECT_TRUE(fs::is_regular_file(file));
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("level"), 17);
  EXPECT_EQ(store->GetString("save"), "{\"cash\":25.0}");
  EXPECT_FALSE(store->HasKey("gone"));
}

// The death test runs its block in a child process, and the parent learns only the exit code. Code
// 0 requires that the store opened and the write returned true, so the read afterwards checks a
// write that had been reported as done. It covers the death of the process, not a loss of power.
TEST_F(KeyValueStoreFileTest, ACommittedWriteSurvivesAProcessThatNeverClosesTheStore) {
  const auto file = folder / "save.db";
  // The child writes and then ends at once: no destructor, no checkpoint, no clean close.
  EXPECT_EXIT(
      {
        std::string error;
        auto store = KeyValueStore::Open(file, error);
        const bool written = store && store->SetString("save", "after the crash");
        std::_Exit(written ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetString("save"), "after the crash");
}

TEST_F(KeyValueStoreFileTest, PlacesThatCannotHoldAStoreReportAnError) {
  // Made by hand here because output streams do not create missing folders, and both files below
  // go inside it.
  fs::create_directories(folder);
  const auto blocker = folder / "blocker";
  std::ofstream(blocker) << "a plain file where a folder should be";
  const auto garbage = folder / "garbage.db";
  {
    // Binary mode keeps the stream from translating anything, so the size compared at the end is
    // exactly what was written.
    std::ofstream out(garbage, std::ios::binary);
    for (int i = 0; i < 512; ++i) out << "this is not an SQLite database file. ";
  }
  // One path runs through a plain file, so its parent folders cannot be made; one is itself a
  // folder; one is a file whose contents SQLite does not accept.
  const fs::path places[] = {blocker / "sub" / "save.db", folder, garbage};
  for (const auto& place : places) {
    std::string error;
    EXPECT_EQ(KeyValueStore::Open(place, error), nullptr) << place;
    EXPECT_FALSE(error.empty()) << place;
  }
  // Refusing a file must not clobber it: it may be the player's save from another build.
  EXPECT_EQ(fs::file_size(garbage), 512u * 37u);
}

// A second connection plants a trigger in the store file that refuses every write of the key "poison".
void RefuseThePoisonKey(const fs::path& file) {
  sqlite3* other = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The trigger is stored in the database file, so it outlives this connection and acts on the
  // store's own writes. RAISE(ABORT) undoes just the refused statement and leaves the transaction
  // open, so rows written earlier in a batch go away only if the store itself rolls back.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'poison'"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
}

TEST_F(KeyValueStoreFileTest, AFailureMidBatchLeavesThePreviousValues) {
  const auto file = folder / "save.db";
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetString("first", "old"));
  ASSERT_TRUE(store->SetString("last", "old"));

  // The batch fails after its first write.
  RefuseThePoisonKey(file);

  // The refused pair sits in the middle on purpose. "first" has already been written when the
  // failure comes, so reading "old" from it proves a rollback, and "last" would read "new" if the
  // batch skipped the bad pair and carried on.
  EXPECT_FALSE(store->SetStrings({{"first", "new"}, {"poison", "x"}, {"last", "new"}}));
  // The trigger's own message has to reach the caller through LastError.
  EXPECT_NE(store->LastError().find("refused"), std::string::npos) << store->LastError();
  EXPECT_EQ(store->GetString("first"), "old");
  EXPECT_EQ(store->GetString("last"), "old");
  EXPECT_FALSE(store->HasKey("poison"));

  // The store stays usable after the rolled-back batch.
  EXPECT_TRUE(store->SetStrings({{"first", "new"}, {"last", "new"}}));
  EXPECT_EQ(store->GetString("first"), "new");
}

TEST_F(KeyValueStoreFileTest, AGroupOfWritesLandsWholeAtItsOutermostCommitOrNotAtAll) {
  const auto file = folder / "save.db";
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("count", 1));
  ASSERT_TRUE(store->SetString("gone", "here"));
  std::string error;
  // The reader is a connection of its own and sees only committed data. Reads through `store`
  // would also see its open transaction and could not show when a group lands.
  auto reader = KeyValueStore::OpenReadOnly(file, error);
  ASSERT_NE(reader, nullptr) << error;

  store->BeginGroup();
  ASSERT_TRUE(store->SetInt("count", 2));
  // Groups nest by depth. The batch and the delete made at the second level join the transaction
  // begun at the first, so SetStrings must not try to commit on its own while a group is open.
  store->BeginGroup();
  ASSERT_TRUE(store->SetStrings({{"text", "new"}}));
  ASSERT_TRUE(store->DeleteKey("gone"));
  // True here means that the level closed without a failure, not that anything has reached the
  // file.
  EXPECT_TRUE(store->CommitGroup());
  EXPECT_EQ(reader->GetInt("count"), 1) << "an inner commit only closes its level";
  EXPECT_TRUE(store->CommitGroup());
  EXPECT_EQ(reader->GetInt("count"), 2);
  EXPECT_EQ(reader->GetString("text"), "new");
  EXPECT_FALSE(reader->HasKey("gone"));

  // Given up by its caller, or failed in one write: nothing of it lands, and the store goes on.
  store->BeginGroup();
  ASSERT_TRUE(store->SetInt("count", 3));
  // Passing false gives the group up. The result is false as well, so a false return says that
  // nothing landed, whether by choice or by error.
  EXPECT_FALSE(store->CommitGroup(false));
  EXPECT_EQ(store->GetInt("count"), 2);
  RefuseThePoisonKey(file);
  store->BeginGroup();
  ASSERT_TRUE(store->SetInt("count", 4));
  // One failed write condemns the whole group. The write to "text" after it succeeds, yet the
  // outermost commit must still return false and take back both "newer" and the count of 4.
  EXPECT_FALSE(store->SetString("poison", "x"));
  ASSERT_TRUE(store->SetString("text", "newer"));
  EXPECT_FALSE(store->CommitGroup());
  EXPECT_EQ(store->GetInt("count"), 2);
  EXPECT_EQ(store->GetString("text"), "new");
  // Outside a group a write commits by itself, so the reader sees it at once. This also shows that
  // the failed group left no transaction open.
  EXPECT_TRUE(store->SetInt("count", 5));
  EXPECT_EQ(reader->GetInt("count"), 5);
}

// Writes `bytes` over the file from `offset`, or cuts it to `keep` bytes.
void Overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
  // Opening for both input and output keeps the existing contents. Output alone would empty the
  // file first, and the bytes outside the written range would be lost.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// True when nothing beside `file` would change what it holds: no write-ahead log, and no rollback
// journal that SQLite would play back (one that is kept may stay, cleared, between writes).
bool NothingBesideTheFile(const fs::path& file) {
  const fs::path journal = file.string() + "-journal";
  // Only a journal that starts with these eight bytes counts as live. One that is empty or whose
  // start has been cleared does not match, so it may stay.
  const std::string journalMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  return !fs::exists(file.string() + "-wal") &&
         (!fs::exists(journal) || !ReadFile(journal).starts_with(journalMagic));
}

TEST_F(KeyValueStoreFileTest, AfterEachWriteTheFileAloneHoldsIt) {
  const auto file = folder / "save.db";
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 50; ++i) {
    // The check runs after each write and not just once at the end, so a log or live journal left
    // between two calls is caught. The last pass writes "state 49".
    ASSERT_TRUE(store->SetString("save", "state " + std::to_string(i)));
    ASSERT_TRUE(NothingBesideTheFile(file)) << "after write " << i;
  }
  // The file copied alone holds the last write, and so does the file copied with what is beside it.
  const auto alone = folder / "alone", together = folder / "together";
  fs::create_directories(alone);
  fs::create_directories(together);
  // The store is still open while these copies are made, so they show what the file holds between
  // calls and not something that closing it adds.
  fs::copy_file(file, alone / "save.db");
  // The two target folders lie inside the folder being listed; the regular-file test skips them
  // and picks up the store along with a kept journal, if there is one.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), together / entry.path().filename());
  for (const auto& copy : {alone / "save.db", together / "save.db"}) {
    std::string error;
    auto copied = KeyValueStore::OpenReadOnly(copy, error);
    ASSERT_NE(copied, nullptr) << copy << ": " << error;
    EXPECT_EQ(copied->GetString("save"), "state 49") << copy;
  }
}

// A writer killed inside its transaction, after a small cache made it write pages into the file, leaves
// its journal beside it: the next open plays it back, and the store writes on over the kept journal.
TEST_F(KeyValueStoreFileTest, AWriteCutShortIsRolledBackAtTheNextOpen) {
  const auto file = folder / "save.db";
  {
    auto store = OpenOrFail(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetString("save", std::string(20000, 'a')));
    ASSERT_TRUE(store->SetInt("count", 1));
  }
  // The update writes 200,000 characters through a cache of two pages, which pushes changed pages
  // into the file before any commit. The child exits with 0 only if the statements ran and a live
  // journal or a log lies beside the file; without that check the test could pass with nothing to
  // recover. Ending without COMMIT leaves the recovery to the next open.
  EXPECT_EXIT(
      {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const bool spilled = sqlite3_exec(db,
                                          "PRAGMA cache_size = 2; BEGIN;"
                                          " UPDATE entries SET textValue = printf('%.*c', 200000, 'b') WHERE key = 'save';"
                                          " UPDATE entries SET intValue = 2 WHERE key = 'count'",
                                          nullptr, nullptr, nullptr) == SQLITE_OK;
        std::_Exit(spilled && !NothingBesideTheFile(file) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  // Both rows must be back at their earlier values, as a half-recovered file could restore one and
  // keep the other.
  EXPECT_EQ(store->GetString("save"), std::string(20000, 'a'));
  EXPECT_EQ(store->GetInt("count"), 1);
  EXPECT_TRUE(NothingBesideTheFile(file));
  ASSERT_TRUE(store->SetInt("count", 3));
  // Closing first means that the values below are read from the file by a fresh connection.
  store.reset();
  std::string error;
  const auto reopened = KeyValueStore::OpenReadOnly(file, error);
  ASSERT_NE(reopened, nullptr) << error;
  EXPECT_EQ(reopened->GetInt("count"), 3);
  EXPECT_EQ(reopened->GetString("save"), std::string(20000, 'a'));
}

TEST_F(KeyValueStoreFileTest, AStoreLeftInWriteAheadModeIsFoldedIntoTheFile) {
  const auto file = folder / "save.db";
  fs::create_directories(folder);
  sqlite3* old = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
  // The table is built by hand and must match the layout the store expects. The row has kind 1
  // with its value in textValue and a null intValue, which is how GetString finds it.
  ASSERT_EQ(sqlite3_exec(old,
                         "PRAGMA journal_mode = WAL; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,"
                         " kind INTEGER NOT NULL, intValue INTEGER, textValue TEXT);"
                         " INSERT INTO entries VALUES ('save', 1, NULL, 'from the log')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(old);
  // Write-ahead mode is recorded in the file and outlasts the connection that set it, so the store
  // meets a file already in that mode. If it kept the mode, its write below would leave a "-wal"
  // file and the last check would fail.
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetString("save"), "from the log");
  ASSERT_TRUE(store->SetString("save", "newer"));
  EXPECT_TRUE(NothingBesideTheFile(file));
}

TEST_F(KeyValueStoreFileTest, DamagedFilesAreToldApartFromPlacesThatCannotOpen) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*damage)(const fs::path&);
  };
  const Case cases[] = {
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"cut to half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"bad header", [](const fs::path& f) { Overwrite(f, 0, "Not a store file"); }},
      {"random bytes", [](const fs::path& f) {
         std::string noise(static_cast<size_t>(fs::file_size(f)), '\0');
         // A fixed seed gives the same noise on each run, so a failure can be repeated. The
         // multiplication relies on unsigned arithmetic wrapping around, and the shift takes the
         // higher bits, which vary better than the low ones in this kind of generator.
         unsigned state = 12345;
         for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
         Overwrite(f, 0, noise);
       }},
  };
  for (const auto& c : cases) {
    const auto file = folder / (std::string(c.name) + ".db");
    {
      auto store = OpenOrFail(file);
      ASSERT_NE(store, nullptr);
      // Enough text to spread the state over several pages.
      ASSERT_TRUE(store->SetString("save", std::string(40000, 's')));
    }
    c.damage(file);
    // Taken after the damage, so for the emptied file it is 0. SQLite itself accepts a file of no
    // bytes as a new database; the store has to report it as damaged instead of filling it, though
    // it does create a file that is missing.
    const auto size = fs::file_size(file);
    // The writable open goes first, so a file that it had repaired or replaced would also show up
    // in the read-only pass.
    for (const bool readOnly : {false, true}) {
      std::string error;
      KeyValueStore::OpenFault fault = KeyValueStore::OpenFault::None;
      const auto store = readOnly ? KeyValueStore::OpenReadOnly(file, error, &fault)
                                  : KeyValueStore::Open(file, error, &fault);
      EXPECT_EQ(store, nullptr) << c.name;
      EXPECT_EQ(fault, KeyValueStore::OpenFault::Damaged) << c.name << ": " << error;
      EXPECT_FALSE(error.empty()) << c.name;
    }
    EXPECT_EQ(fs::file_size(file), size) << c.name << ": a damaged file is never written";
  }
  std::string error;
  KeyValueStore::OpenFault fault = KeyValueStore::OpenFault::None;
  // A folder is no broken store, so it must give Failed. Damaged is kept for files that were found
  // but whose contents cannot be used.
  fs::create_directories(folder / "a folder.db");
  EXPECT_EQ(KeyValueStore::Open(folder / "a folder.db", error, &fault), nullptr);
  EXPECT_EQ(fault, KeyValueStore::OpenFault::Failed) << error;
}

TEST_F(KeyValueStoreFileTest, ReadingOnlyCreatesNothing) {
  std::string error;
  // Starts at a wrong value on purpose: reading None afterwards proves that the call set it.
  KeyValueStore::OpenFault fault = KeyValueStore::OpenFault::Damaged;
  // A missing file gives a null store and an error text but no fault, so a caller has to test the
  // pointer and not the fault alone.
  EXPECT_EQ(KeyValueStore::OpenReadOnly(folder / "save.db", error, &fault), nullptr);
  EXPECT_EQ(fault, KeyValueStore::OpenFault::None);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(KeyValueStoreFileTest, ACopyIsAWholeStoreOfItsOwn) {
  const auto file = folder / "save.db";
  const auto copy = folder / "backups" / "copy.db";
  auto store = OpenOrFail(file);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetString("save", "copied"));
  ASSERT_TRUE(store->SetInt("count", 7));
  fs::create_directories(copy.parent_path());
  ASSERT_TRUE(store->CopyTo(copy)) << store->LastError();
  // The refused second copy must also leave the first intact, which the reads below confirm.
  EXPECT_FALSE(store->CopyTo(copy)) << "an existing file is never overwritten";
  std::string error;
  auto copied = KeyValueStore::OpenReadOnly(copy, error);
  ASSERT_NE(copied, nullptr) << error;
  EXPECT_EQ(copied->GetString("save"), "copied");
  EXPECT_EQ(copied->GetInt("count"), 7);
}

// A second connection, as another program, writes and takes back a row: false when the store still
// holds a lock on the file between its calls.
bool AnotherConnectionCanWrite(const fs::path& file) {
  sqlite3* other = nullptr;
  // BEGIN IMMEDIATE asks for the write lock at once, and no busy timeout is set on this
  // connection, so a lock held by the store makes it fail instead of wait. A leftover read lock
  // would let the row in but block the COMMIT. The row is deleted in the same transaction, so the
  // store's contents do not change.
  const bool written = sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                       sqlite3_exec(other,
                                    "BEGIN IMMEDIATE; INSERT INTO entries VALUES ('other', 0, 1, NULL);"
                                    " DELETE FROM entries WHERE key = 'other'; COMMIT",
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
  // A failure after BEGIN leaves the transaction open. If BEGIN itself failed there is nothing to
  // roll back, and the result is ignored.
  if (!written) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  return written;
}

// The lookup, write and delete statements stay prepared between calls. Whatever the last call was (one
// that found a row, failed, or was rolled back with its group), none of them holds the file: another
// program can write, the store checks and copies itself, goes on writing, and closes the file whole.
TEST_F(KeyValueStoreFileTest, KeptStatementsHoldNothingBetweenCalls) {
  using StoreFaults::RefuseWrites;
  struct Case {
    const char* name;
    bool (*use)(KeyValueStore&, const fs::path&);
    int count;  // what "count" holds after the call
    bool gone;  // whether "gone" is absent after it
  };
  const Case cases[] = {
      {"a lookup that found its key", [](KeyValueStore& s, const fs::path&) { return s.GetInt("count") == 1; }, 1, false},
      {"a lookup of an absent key", [](KeyValueStore& s, const fs::path&) { return !s.HasKey("absent"); }, 1, false},
      {"a write", [](KeyValueStore& s, const fs::path&) { return s.SetInt("count", 2); }, 2, false},
      {"a delete", [](KeyValueStore& s, const fs::path&) { return s.DeleteKey("gone"); }, 1, true},
      {"a refused write and a refused delete",
       [](KeyValueStore& s, const fs::path& f) {
         RefuseWrites(f, true);
         // Evaluation runs from left to right, so each LastError is read straight after the call
         // it belongs to.
         const bool refused = !s.SetInt("count", 2) && s.LastError().find("no room left") != std::string::npos &&
                              !s.DeleteKey("gone") && s.LastError().find("no room left") != std::string::npos;
         // The result is kept in a variable so that writing is allowed again whatever it was; the
         // steps after the case write to this same file.
         RefuseWrites(f, false);
         return refused;
       },
       1, false},
      {"groups rolled back, one given up and one refused",
       [](KeyValueStore& s, const fs::path& f) {
         // "text" is written only inside groups that must not land, which is why the loop expects
         // it to be absent in every case.
         s.BeginGroup();
         const bool givenUp = s.SetInt("count", 2) && s.DeleteKey("gone") && s.SetString("text", "new") &&
                              !s.CommitGroup(false);
         RefuseWrites(f, true);
         s.BeginGroup();
         const bool refused = !s.SetString("text", "new") && !s.DeleteKey("gone") && !s.CommitGroup();
         RefuseWrites(f, false);
         return givenUp && refused;
       },
       1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder / (std::string(c.name) + ".db");
    const auto copy = folder / (std::string(c.name) + " copy.db");
    auto store = OpenOrFail(file);
    ASSERT_NE(store, nullptr);
    // These calls run a write, a delete and a lookup before the case starts, so the case meets
    // statements that have already been used once.
    ASSERT_TRUE(store->SetInt("count", 1));
    ASSERT_TRUE(store->SetString("gone", "here"));
    ASSERT_TRUE(store->DeleteKey("none"));
    ASSERT_EQ(store->GetString("gone"), "here");
    EXPECT_TRUE(c.use(*store, file)) << store->LastError();

    EXPECT_TRUE(AnotherConnectionCanWrite(file));
    std::string problem;
    EXPECT_TRUE(store->CheckIntegrity(problem)) << problem;
    ASSERT_TRUE(store->CopyTo(copy)) << store->LastError();
    // Written after the copy was taken, so at the end only the original may hold this key.
    EXPECT_TRUE(store->SetString("after", "written"));
    EXPECT_EQ(store->GetString("after"), "written");
    // The store has to be closed before the files are opened again, so that the counts below come
    // from what it left on disk.
    store.reset();
    EXPECT_TRUE(NothingBesideTheFile(file));

    for (const auto& written : {file, copy}) {
      std::string error;
      const auto reopened = KeyValueStore::OpenReadOnly(written, error);
      ASSERT_NE(reopened, nullptr) << error;
      EXPECT_EQ(reopened->GetInt("count"), c.count) << written;
      EXPECT_EQ(reopened->HasKey("gone"), !c.gone) << written;
      EXPECT_FALSE(reopened->HasKey("text")) << written;
      EXPECT_EQ(reopened->HasKey("after"), written == file) << written;
    }
  }
}

}  // namespace
