// A data folder's store as the program opens it: a damaged file is set aside whole under a dated
// name (never overwritten), and play goes on from the newest readable backup, else from a new store;
// only one program at a time holds the folder.
#include "app/SaveFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Backups.h"
#include "engine/FolderLock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SaveFolderTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetSink(&log); }
  void TearDown() override { Log::SetSink(nullptr); }
  std::unique_ptr<KeyValueStore> Open(std::string& notice) {
    std::string error;
    auto store = folder.OpenStore(now, notice, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }
  void Damage(const std::string& bytes) { std::ofstream(folder.StoreFile(), std::ios::binary) << bytes; }

  CapturingLogSink log;
  TempFolder temp;
  SaveFolder folder{temp.path()};
  LocalTime now = MakeLocalTime(2026, 12, 23, 9, 30, 0);
};

TEST_F(SaveFolderTest, ADamagedFileIsKeptAsideAndANewStoreStarts) {
  const std::string damages[] = {"", "SQLite format 3" + std::string(4000, '\x7f'), "random \x01\x02\x03 bytes"};
  int n = 0;
  for (const std::string& bytes : damages) {
    SCOPED_TRACE(n);
    Damage(bytes);
    std::string notice;
    auto store = Open(notice);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("TallOrderSave"));
    // The same moment each time: every damaged file keeps a name of its own.
    const std::string aside = "tallorder.db.damaged.2026-12-23_09-30-00" + (n ? "." + std::to_string(n + 1) : "");
    EXPECT_EQ(notice, "The save file was damaged; it is kept as " + aside + ". There is no backup: a new game starts.");
    EXPECT_EQ(Bytes(temp / aside), bytes);
    ++n;
  }
}

TEST_F(SaveFolderTest, ADamagedFileIsReplacedByTheNewestReadableBackup) {
  {
    std::string notice;
    auto store = Open(notice);
    ASSERT_TRUE(store->SetString("TallOrderSave", "older"));
    std::string error;
    ASSERT_TRUE(Backups::Take(*store, folder.BackupsFolder(), "play", now - std::chrono::minutes(10), error)) << error;
    ASSERT_TRUE(store->SetString("TallOrderSave", "newer"));
    ASSERT_TRUE(Backups::Take(*store, folder.BackupsFolder(), "play", now - std::chrono::minutes(5), error)) << error;
  }
  // The newest copy is damaged too; the one before it serves.
  std::ofstream(folder.BackupsFolder() / "tallorder-20261223-093000-play.db") << "broken copy";
  Damage("not a store");
  std::string notice;
  auto store = Open(notice);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetString("TallOrderSave"), "newer");
  EXPECT_EQ(notice, "The save file was damaged; it is kept as tallorder.db.damaged.2026-12-23_09-30-00. "
                    "The game goes on from the backup of 2026-12-23 09:25:00.");
  EXPECT_EQ(Bytes(temp / "tallorder.db.damaged.2026-12-23_09-30-00"), "not a store");
}

TEST_F(SaveFolderTest, ASoundStoreOpensWithNothingToTell) {
  std::string notice;
  { ASSERT_TRUE(Open(notice)->SetString("TallOrderSave", "kept")); }
  auto store = Open(notice);
  EXPECT_EQ(store->GetString("TallOrderSave"), "kept");
  EXPECT_EQ(notice, "");
}

TEST_F(SaveFolderTest, OneHolderAtATimeAndTheRefusalNamesIt) {
  auto first = FolderLock::Take(folder.LockFile());
  ASSERT_EQ(first.outcome, FolderLock::Outcome::Taken) << first.message;
  // flock locks belong to the open file, so a second open in this process is refused as another would be.
  const auto second = FolderLock::Take(folder.LockFile());
  EXPECT_EQ(second.outcome, FolderLock::Outcome::Held);
  EXPECT_EQ(second.message, "another tallorder (process " + std::to_string(getpid()) + ") is running on this data folder");
  first.lock.reset();
  EXPECT_EQ(FolderLock::Take(folder.LockFile()).outcome, FolderLock::Outcome::Taken);
  EXPECT_EQ(FolderLock::Take(temp / "missing" / "x.lock").outcome, FolderLock::Outcome::Unavailable);
}

}  // namespace
