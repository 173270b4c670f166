// The shell in the real game scene, played through taps: confirmations, notices, the settings
// switches and their saved state, the rating panel, the safe area and the named sounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/Screen.h"
#include "engine/WebOpener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/SaveStore.h"
#include "game/shell/Notification.h"
#include "game/shell/Rating.h"
#include "game/shell/SafeAreaDetection.h"
#include "game/shell/SoundManager.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/RecordingWebOpener.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

// Drives the shell's dialogs in the game scene through taps and direct calls, then checks what is
// visible, which effects sound and what the store holds. Build() stops before the first frame, for
// tests that change or inspect something ahead of it; Start() also runs that frame. The web opener
// and the screen size are static state outside the fixture, so SetUp() and TearDown() install and
// reset them around each test.
class ShellDialogsTest : public testing::Test {
 protected:
  void SetUp() override { Web::SetOpener(&opener); }
  void TearDown() override {
    // The opener is a member of this fixture, so the pointer to it is cleared before the fixture
    // is destroyed.
    Web::SetOpener(nullptr);
    Screen::SetSize(540, 960);
  }
  // Builds the game scene with the shell, as the app does, without running a frame.
  void Build() {
    test.Load([&](Scene& scene) {
      BuildGameScene(scene, Shipped(), test.store());
      AddShellObjects(scene, settings);
    }, gameSceneName);
  }
  void Start() {
    Build();
    test.Step();
  }
  // False for a missing object as well as for a hidden one, so a check that something is not
  // active also passes on a path that finds nothing.
  bool Active(std::string_view path) {
    GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }
  // The path must name an existing object with an AudioSource, as neither lookup is checked.
  AudioSource& Source(const char* path) { return *test.scene().Find(path)->GetComponent<AudioSource>(); }
  // Lists the effects the source still holds, in the order they were started; finished ones drop
  // out.
  std::vector<std::string> PlayedNames() {
    std::vector<std::string> names;
    for (const auto& voice : Source("SoundManager/Sound").voices()) names.push_back(voice.clip->name);
    return names;
  }

  RecordingWebOpener opener;
  ShellSettings settings;
  TestHost test;
};

constexpr ScenePath confirmPath = Paths::confirm;
constexpr ScenePath noticePath = Paths::notice;

TEST_F(ShellDialogsTest, CancelledConfirmationNeverRunsAndALaterApplyOnlyCloses) {
  Start();
  int ran = 0;
  Notification::instance->Confirm([&] { ++ran; }, "Spend 50 diamonds?");
  EXPECT_TRUE(Active(confirmPath));
  EXPECT_EQ(test.Label(Paths::confirm / "Text"), "Spend 50 diamonds?");
  EXPECT_EQ(PlayedNames(), std::vector<std::string>{"Popup"});

  ASSERT_TRUE(test.Tap(Paths::confirmCancel));
  EXPECT_FALSE(Active(confirmPath));
  // Apply() is called directly because the closed dialog has no button to tap. The counter staying
  // at 0 shows that cancelling dropped the action.
  Notification::instance->Apply();
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(Active(confirmPath));
}

TEST_F(ShellDialogsTest, SecondConfirmationReplacesTheFirstAndApplyRunsItOnceBeforeClosing) {
  Start();
  int first = 0, second = 0;
  bool openWhileRunning = false;
  Notification::instance->Confirm([&] { ++first; }, "A?");
  // The action itself records whether the dialog is still active, which is how the test sees that
  // it runs before the closing.
  Notification::instance->Confirm([&] { ++second, openWhileRunning = Active(confirmPath); }, "B?");
  EXPECT_EQ(test.Label(Paths::confirm / "Text"), "B?");

  ASSERT_TRUE(test.Tap(Paths::confirmApply));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(openWhileRunning);
  EXPECT_FALSE(Active(confirmPath));
  Notification::instance->Apply();  // the action was forgotten
  EXPECT_EQ(second, 1);
}

TEST_F(ShellDialogsTest, NoticeShowsTheLatestTextAndClosesOnItsOwnOrOnATap) {
  Start();
  Notification::instance->Warning("Not Enough Diamond");
  test.StepSeconds(2.0);
  Notification::instance->Warning("Not Enough Stamina");  // restarts the notice
  EXPECT_EQ(test.Label(Paths::notice / "Text"), "Not Enough Stamina");
  EXPECT_TRUE(PlayedNames().empty()) << "callers play the notification sound";

  // Counted from the second notice. The first was shown 2 seconds earlier, so without a restart
  // the notice would have closed by now. The next 0.2 seconds carry it past its own end.
  test.StepSeconds(noticeSeconds - 0.1);
  EXPECT_TRUE(Active(noticePath));
  test.StepSeconds(0.2);
  EXPECT_FALSE(Active(noticePath));

  Notification::instance->Warning("No available video at the moment.");
  ASSERT_TRUE(test.Tap(noticePath));
  EXPECT_FALSE(Active(noticePath));
}

TEST_F(ShellDialogsTest, SavedMutedMusicIsShownAndAppliedAtStart) {
  // Build() instead of Start(), because the record has to change before the first frame applies it
  // to the sources and labels.
  Build();
  // In this record true means muted, so `music = true` is shown as "Music: Off".
  DataManager::Instance().database->soundSetting.music = true;  // as loaded from the save
  test.Step();
  EXPECT_EQ(test.Label(Paths::settings / "Music/Label"), "Music: Off");
  EXPECT_EQ(test.Label(Paths::settings / "Sound/Label"), "Sound: On");
  EXPECT_TRUE(Source("SoundManager/Music").mute);
  EXPECT_FALSE(Source("SoundManager/Sound").mute);
  EXPECT_TRUE(Source("SoundManager/Music").isPlaying()) << "a muted source plays silently";
  const Image& icon = *test.scene().Find(Paths::settings / "Music/Icon")->GetComponent<Image>();
  EXPECT_EQ(icon.sprite, "music_off");
}

TEST_F(ShellDialogsTest, SwitchesFlipTheSavedRecordWhichIsWrittenWithTheNextSave) {
  Start();
  ASSERT_TRUE(test.Tap(Paths::settingsButton));
  EXPECT_TRUE(Active(Paths::settings));
  EXPECT_EQ(PlayedNames(), std::vector<std::string>{"Popup"});

  // Taken before the tap, to show further down that the switch changes only the live record and
  // leaves the store as it was.
  const std::string before = SaveStore(test.store(), Shipped().general.dataName).Export().value_or("");
  ASSERT_TRUE(test.Tap(Paths::settings / "Sound"));
  // A reference to the live record, so the second tap below is seen through it without fetching it
  // again.
  const SoundSetting& live = DataManager::Instance().database->soundSetting;
  EXPECT_TRUE(live.sound);
  EXPECT_TRUE(Source("SoundManager/Sound").mute);
  EXPECT_EQ(test.Label(Paths::settings / "Sound/Label"), "Sound: Off");
  const Text& label = *test.scene().Find(Paths::settings / "Sound/Label")->GetComponent<Text>();
  EXPECT_EQ(label.outlineColor, (Color{0.55f, 0.12f, 0.10f, 1.0f}));
  EXPECT_EQ(SaveStore(test.store(), Shipped().general.dataName).Export().value_or(""), before);

  // Pausing saves at once, so the test need not wait for the automatic save.
  test.Pause();
  const std::string saved = SaveStore(test.store(), Shipped().general.dataName).Export().value_or("");
  // Matches the written JSON literally, so the order of the two fields and the absence of spaces
  // count.
  EXPECT_NE(saved.find(R"("soundSetting":{"sound":true,"music":false})"), std::string::npos) << saved;
  test.Resume();

  ASSERT_TRUE(test.Tap(Paths::settings / "Sound"));
  EXPECT_FALSE(live.sound);
  EXPECT_EQ(test.Label(Paths::settings / "Sound/Label"), "Sound: On");
  ASSERT_TRUE(test.Tap(Paths::settings / "Close"));
  EXPECT_FALSE(Active(Paths::settings));
}

TEST_F(ShellDialogsTest, RatingOpensTheStorePageOnlyWhenRated) {
  Start();
  Rating& rating = *test.scene().Find(Paths::rating)->GetComponent<Rating>();
  rating.Show(true);
  ASSERT_TRUE(test.Tap(Paths::rating / "Close"));
  // Closing must leave the list empty; the single address expected at the end then comes from the
  // Rate button alone.
  EXPECT_TRUE(opener.opened.empty());
  rating.Show(true);
  ASSERT_TRUE(test.Tap(Paths::rating / "Rate"));
  EXPECT_FALSE(Active(Paths::rating));
  EXPECT_EQ(opener.opened, std::vector<std::string>{settings.marketURL});
}

TEST_F(ShellDialogsTest, SafeAreaIsAppliedAtCreationAndAgainOnlyWhenItChanges) {
  // Size and area are set before Build(), as the anchors are checked without a frame having run.
  Screen::SetSize(1080, 1920);
  Screen::SetSafeArea({0.0f, 96.0f, 1080.0f, 1728.0f});
  Build();
  RectTransform& panel = *test.scene().Find(Paths::safeArea)->GetComponent<RectTransform>();
  // Anchors are fractions of the screen: 96 / 1920 = 0.05 at the bottom and (96 + 1728) / 1920 =
  // 0.95 at the top, with the full width kept.
  EXPECT_EQ(panel.anchorMin, (Vector2{0.0f, 0.05f}));
  EXPECT_EQ(panel.anchorMax, (Vector2{1.0f, 0.95f}));

  panel.anchorMin = {0.25f, 0.25f};  // proves no re-apply while the area stays
  test.Step(3);
  EXPECT_EQ(panel.anchorMin, (Vector2{0.25f, 0.25f}));

  Screen::SetSafeArea({54.0f, 0.0f, 972.0f, 1920.0f});
  test.Step();
  // Now the sides are inset: 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95, while the height runs
  // from 0 to 1. This also overwrites the 0.25 set by hand.
  EXPECT_EQ(panel.anchorMin, (Vector2{0.05f, 0.0f}));
  EXPECT_EQ(panel.anchorMax, (Vector2{0.95f, 1.0f}));
  EXPECT_EQ(test.scene().Find(Paths::safeArea)->GetComponent<SafeAreaDetection>()->LastSafeArea,
            (ScreenRect{54.0f, 0.0f, 972.0f, 1920.0f}));
}

TEST_F(ShellDialogsTest, EveryNamedSoundHasAClipAndPlaysOverTheOthers) {
  Start();
  const char* names[] = {"Popup", "Notification", "Cash", "Collect", "Upgrade", "Boost", "Paper", "Rewarded", "Purchased"};
  for (const char* name : names) SoundManager::Instance().Play(name);
  SoundManager::Instance().Play("cash");  // names are case-sensitive: nothing plays
  // All nine are still held, in the order played, so a later effect does not cut off an earlier
  // one.
  EXPECT_EQ(PlayedNames(), std::vector<std::string>(std::begin(names), std::end(names)));
  for (const auto& voice : Source("SoundManager/Sound").voices()) {
    EXPECT_GT(voice.clip->length(), 0.02) << voice.clip->name;
    // The upper bound is what lets the one-second step below outlast every effect.
    EXPECT_LT(voice.clip->length(), 1.0) << voice.clip->name;
  }
  test.StepSeconds(1.0);
  EXPECT_TRUE(PlayedNames().empty()) << "short effects are over after a second";
  EXPECT_TRUE(Source("SoundManager/Music").isPlaying()) << "the music loops";
}

}  // namespace
