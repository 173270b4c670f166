// The game on a data folder that fails under it: a full disk, a read-only folder, a read-only store
// file, and little room left. Each failed save is told in the game's notice, the last good save
// survives, and the next save after the fault lands. The disk faults need a tiny tmpfs, which only
// root can mount; run as another user they are skipped with a message.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "game/data/DataManager.h"
#include "game/data/DatabaseJson.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/SaveNoticeObjects.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using SavedGame::Shipped;

constexpr ScenePath noticePath = Paths::notice;
const std::string noticeText = Paths::notice / "Text";
constexpr const char* sizeOption = "size=256k";

class DiskFaultTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "the disk faults need a tmpfs, which only root can mount";
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, sizeOption), 0) << std::strerror(errno);
    mounted = true;
  }
  void TearDown() override {
    host.reset();
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
  }
  void ReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", flags, sizeOption), 0) << std::strerror(errno);
  }
  // Fills the disk to the last block, then frees `room` bytes of it again.
  void Fill(size_t room = 0) {
    const int filler = open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    const std::string block(4096, 'f');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
    const auto size = fs::file_size(disk / "filler");
    fs::resize_file(disk / "filler", size > room ? size - room : 0);
  }
  void Start() {
    host.emplace(disk / "tallorder.db");
    host->Load([&](Scene& scene) {
      BuildGameScene(scene, Shipped(), host->store());
      AddShellObjects(scene, settings);
      AddSaveNotices(scene, settings);
    }, gameSceneName);
    host->Step();
  }
  // Runs one save interval and a little more, so that float time never leaves the save a frame short.
  void SaveNow() { host->StepSeconds(DataManager::autoSaveInterval + 0.5); }
  bool NoticeShown() {
    GameObject* notice = host->scene().Find(noticePath);
    return notice && notice->activeInHierarchy();
  }
  // What the next start would load.
  double StoredCash() {
    const DatabaseReadResult read = DatabaseJson::Read(host->store().GetString(Shipped().general.dataName).value_or(""));
    EXPECT_TRUE(read.database) << read.error;
    return read.database ? read.database->cash : -1;
  }
  Database& Live() { return *DataManager::Instance().database; }

  TempFolder temp;
  fs::path disk = temp.path();
  bool mounted = false;
  ShellSettings settings;
  std::optional<TestHost> host;
};

// The store keeps the room its saves took (the journal is emptied, not cut), so a full disk still
// takes a save that needs no more; one that grows past that room is refused and told.
TEST_F(DiskFaultTest, AFullDiskTakesASaveThatFitsAndTellsOneThatGrowsKeepingTheLastGoodSave) {
  Start();
  Live().cash = 1000;
  SaveNow();
  ASSERT_EQ(StoredCash(), 1000);

  Fill();
  Live().cash = 1001;
  SaveNow();
  EXPECT_EQ(StoredCash(), 1001) << "a save as large as the last one fits the room the store kept";
  EXPECT_FALSE(NoticeShown());

  // A state some pages larger needs room the disk no longer has.
  for (int32_t i = 0; i < 2000; ++i) Live().item.push_back(std::make_unique<Item>(Item{600, 2, i}));
  Live().cash = 1002;
  SaveNow();
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(host->Label(noticeText), "Progress could not be saved: database or disk is full");
  EXPECT_EQ(StoredCash(), 1001) << "the last good save survives";
  host->StepSeconds(noticeSeconds + 1);  // the notice closes; the game runs on

  fs::remove(disk / "filler");
  SaveNow();
  EXPECT_EQ(StoredCash(), 1002);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(DiskFaultTest, AReadOnlyFolderIsToldKeepsTheLastGoodSaveAndAWritableOneSavesAgain) {
  Start();
  Live().cash = 2000;
  host->Quit();
  host.reset();
  ReadOnly(true);  // a folder cannot turn read-only under a file open for writing; the game starts on it

  Start();
  EXPECT_EQ(Live().cash, 2000);
  Live().cash = 2001;
  SaveNow();
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(host->Label(noticeText), "Progress could not be saved: attempt to write a readonly database");
  EXPECT_EQ(StoredCash(), 2000);
  host.reset();
  // Exporting only reads: it works on the read-only folder.
  const std::string exported = std::string(TALLORDER_BINARY) + " export-save --data-dir '" + disk.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(exported.c_str()), 0);

  ReadOnly(false);
  Start();
  EXPECT_EQ(Live().cash, 2000);
  Live().cash = 2002;
  SaveNow();
  EXPECT_EQ(StoredCash(), 2002);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(DiskFaultTest, AHeadlessRunWhoseLastSaveFailedSaysSoAndFails) {
  const std::string run = std::string(TALLORDER_BINARY) + " --data-dir '" + disk.string() + "' --headless --minutes ";
  ASSERT_EQ(std::system((run + "0.1 >/dev/null 2>&1").c_str()), 0);
  // Without the journal the first run kept, every save needs room anew.
  ASSERT_TRUE(fs::remove(disk / "tallorder.db-journal"));
  Fill();
  FILE* pipe = popen((run + "1 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
  EXPECT_NE(output.find("Progress could not be saved: database or disk is full"), std::string::npos) << output;
  EXPECT_NE(output.find("the last save failed: the store holds the save of "), std::string::npos) << output;
}

TEST_F(DiskFaultTest, LittleRoomLeftStillHoldsEverySave) {
  Start();
  Live().cash = 1;
  SaveNow();
  // Room for a few copies of the state: the journal of one save, never a log that grows.
  Fill(64 * 1024);
  for (int i = 0; i < 300; ++i) {
    Live().cash = 100 + i;
    SaveNow();
    ASSERT_EQ(StoredCash(), 100 + i) << "save " << i;
  }
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(fs::exists(disk / "tallorder.db-wal"));
}

TEST(DiskFaultFileTest, AReadOnlyStoreFileIsToldAndKeptWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes a read-only file anyway; run as another user to check it";
  TempFolder temp;
  const fs::path file = temp / "tallorder.db";
  {
    TestHost host(file);
    host.Load([&](Scene& scene) { BuildGameScene(scene, Shipped(), host.store()); }, gameSceneName);
    host.Step();
    DataManager::Instance().database->cash = 5;
    host.Quit();
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  TestHost host(file);
  ShellSettings settings;
  host.Load([&](Scene& scene) {
    BuildGameScene(scene, Shipped(), host.store());
    AddShellObjects(scene, settings);
    AddSaveNotices(scene, settings);
  }, gameSceneName);
  host.Step();
  DataManager::Instance().database->cash = 6;
  host.StepSeconds(DataManager::autoSaveInterval);
  EXPECT_EQ(host.Label(noticeText), "Progress could not be saved: attempt to write a readonly database");
  EXPECT_EQ(DatabaseJson::Read(host.store().GetString(Shipped().general.dataName).value_or("")).database->cash, 5);
}

}  // namespace
