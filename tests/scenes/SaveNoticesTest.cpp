// The save as the player hears of it in the game scene: a failed save is told once per run of
// failures, keeps the last good save and is tried again; a damaged save found at the start is told.
#include <gtest/gtest.h>

#include <string>

#include "game/data/DataManager.h"
#include "game/data/DatabaseJson.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/SaveNoticeObjects.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

constexpr ScenePath noticePath = Paths::notice;
const std::string noticeText = Paths::notice / "Text";

class SaveNoticesTest : public testing::Test {
 protected:
  void Start() {
    test.Load([&](Scene& scene) {
      BuildGameScene(scene, Shipped(), test.store());
      AddShellObjects(scene, settings);
      AddSaveNotices(scene, settings);
    }, gameSceneName);
    test.Step();
  }
  bool NoticeShown() {
    GameObject* notice = test.scene().Find(noticePath);
    return notice && notice->activeInHierarchy();
  }
  void RefuseWrites(bool refuse) { StoreFaults::RefuseWrites(file, refuse); }
  double StoredCash() {
    const DatabaseReadResult read = DatabaseJson::Read(test.store().GetString(Shipped().general.dataName).value_or(""));
    EXPECT_TRUE(read.database) << read.error;
    return read.database ? read.database->cash : -1;
  }

  TempFolder folder;
  std::filesystem::path file = folder / "tallorder.db";
  TestHost test{file};
  ShellSettings settings;
};

TEST_F(SaveNoticesTest, AFailedSaveIsToldOnceKeepsTheLastGoodSaveAndIsTriedAgain) {
  Start();
  EXPECT_FALSE(NoticeShown());
  DataManager& data = DataManager::Instance();
  data.database->cash = 500;
  test.StepSeconds(DataManager::autoSaveInterval + 1);
  ASSERT_EQ(StoredCash(), 500);

  RefuseWrites(true);
  data.database->cash = 600;
  test.StepSeconds(DataManager::autoSaveInterval);
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(test.Label(noticeText), "Progress could not be saved: no room left");
  EXPECT_EQ(StoredCash(), 500) << "the last good save stays";

  // The notice closes; the next failure of the same run is not told again, and the game goes on.
  test.StepSeconds(noticeSeconds + 1);
  ASSERT_FALSE(NoticeShown());
  test.StepSeconds(DataManager::autoSaveInterval);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(StoredCash(), 500);

  // Room again: the next save lands, and a later failure is told again.
  RefuseWrites(false);
  test.StepSeconds(DataManager::autoSaveInterval);
  EXPECT_EQ(StoredCash(), 600);
  EXPECT_FALSE(NoticeShown());
  RefuseWrites(true);
  test.Pause();
  test.Resume();
  test.Step();
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(test.Label(noticeText), "Progress could not be saved: no room left");
}

TEST_F(SaveNoticesTest, WhatTheStartFoundIsToldWhenTheGameOpens) {
  struct Case {
    const char* name;
    std::string startNotice;
    bool damageText;
    std::string told;
  };
  const std::string unreadable = "The saved game could not be read; it is kept aside, and a new game starts.";
  const Case cases[] = {
      {"a damaged file", "The save file was damaged.", false, "The save file was damaged."},
      {"an unreadable state", "", true, unreadable},
      {"both", "The save file was damaged.", true, "The save file was damaged.\n" + unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = Shipped().general.dataName;
    ASSERT_TRUE(c.damageText ? test.store().SetString(key, "{\"cash\": ") : test.store().DeleteKey(key));
    settings.saveNotice = c.startNotice;
    Start();
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(test.Label(noticeText), c.told);
  }
}

TEST_F(SaveNoticesTest, ASoundStartTellsNothing) {
  Start();
  test.StepSeconds(DataManager::autoSaveInterval * 2);
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
