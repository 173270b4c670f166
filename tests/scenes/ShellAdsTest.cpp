// Rewarded videos in the game scene as the player meets them: the sponsor card, its countdown and
// close button, the reward paid once per video watched, and the "no video" path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/SoundManager.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

// Plays rewarded videos in the game scene with the shell added. Start() loads the scene and waits
// for the first ads, WatchForReward() asks for a video, and the tests then step the clock and look
// at the card, the reward counters and the log. The step lengths matter: a video pays after five
// seconds, and once it closes the next one needs about a second to load.
class ShellAdsTest : public testing::Test {
 protected:
  void Start(ShellSettings settings = {}) {
    test.Load([&](Scene& scene) {
      BuildGameScene(scene, Shipped(), test.store());
      AddShellObjects(scene, settings);
    }, gameSceneName);
    test.StepSeconds(1.5);  // the provider is ready and the first ads have loaded
  }
  AdsController& Ads() { return *AdsController::Instance; }
  bool CardUp() { return test.scene().Find("SponsorCard") != nullptr; }
  // The whole text has to match, including the prefix and its two spaces, as well as the level.
  bool Logged(LogLevel level, const std::string& message) {
    return std::any_of(test.log.lines.begin(), test.log.lines.end(), [&](const CapturingLogSink::Line& line) {
      return line.level == level && line.text == "###Velloran  ###Ad " + message;
    });
  }
  // What a caller of the rewarded-video contract does.
  void WatchForReward(std::function<void()> action) {
    if (!Ads().GetRewardAvailable()) {
      Notification::instance->Warning("No available video at the moment.");
      SoundManager::Instance().Play("Notification");
      return;
    }
    // The action is handed over before the video is shown, so that it is in place when the reward
    // comes.
    Ads().GiveThisReward(std::move(action));
    Ads().ShowRewardedVideoAd();
  }

  TestHost test;
};

TEST_F(ShellAdsTest, VideoWatchedToTheEndPaysOnceAndTheNextOneLoadsAfterItCloses) {
  Start();
  int rewards = 0;
  WatchForReward([&] { ++rewards; });
  ASSERT_TRUE(CardUp());
  EXPECT_EQ(test.Label("SponsorCard/Title"), "Sponsored");
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "Reward in 5");
  test.StepSeconds(2.0);
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "Reward in 3");
  // This makes 4.9 seconds in all, just short of the reward; the next 0.2 bring it to 5.1, just
  // past it.
  test.StepSeconds(2.9);
  EXPECT_EQ(rewards, 0);
  test.StepSeconds(0.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Logged(LogLevel::Information, "Rewarded ad rewarded the user. Type: Reward, amount: 1."));
  EXPECT_TRUE(Logged(LogLevel::Information, "## Reward Given !!"));
  test.Step();
  EXPECT_FALSE(CardUp());
  EXPECT_FALSE(Ads().GetRewardAvailable()) << "closed: the next video is still loading";

  test.StepSeconds(1.1);
  ASSERT_TRUE(Ads().GetRewardAvailable());
  int second = 0;
  WatchForReward([&] { ++second; });
  // Long enough for the second five-second countdown. The first counter must stay at 1, since the
  // earlier action may not run again with the new video.
  test.StepSeconds(5.5);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ShellAdsTest, ClosingTheCardEarlyPaysNothing) {
  Start();
  int rewards = 0;
  WatchForReward([&] { ++rewards; });
  test.StepSeconds(3.0);
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  // Together with the 3 seconds before the tap this passes the 5-second mark at which the video
  // would have paid, and leaves time for the next one to load.
  test.StepSeconds(6.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(CardUp());
  EXPECT_TRUE(Logged(LogLevel::Information, "Rewarded ad full screen content closed."));
  EXPECT_TRUE(Ads().GetRewardAvailable()) << "a fresh video loaded after the close";
}

TEST_F(ShellAdsTest, WhenLoadsFailThePlayerSeesOnlyTheNoVideoNotice) {
  ShellSettings failing;
  failing.adsFailLoads = true;
  // The setting goes in with the scene's shell objects, so even the first loads fail.
  Start(failing);
  EXPECT_TRUE(Logged(LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill."));
  EXPECT_TRUE(Logged(LogLevel::Error, "interstitial ad failed to load an ad with error : No fill."));
  EXPECT_TRUE(Logged(LogLevel::Error, "app open ad failed to load an ad with error : No fill."));
  int rewards = 0;
  WatchForReward([&] { ++rewards; });
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(test.Label(Paths::notice / "Text"), "No available video at the moment.");
  const auto& voices = SoundManager::Instance().soundSource->voices();
  ASSERT_FALSE(voices.empty());
  EXPECT_EQ(voices.back().clip->name, "Notification") << "the last effect played";

  // Showing anyway (the chest's watch button skips the check) only reloads and logs.
  Ads().GiveThisReward([&] { ++rewards; });
  Ads().ShowRewardedVideoAd();
  EXPECT_TRUE(Logged(LogLevel::Error, "Rewarded ad is not ready yet."));
  // Longer than a full countdown, so a video running without its card would have paid by now.
  test.StepSeconds(7.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(CardUp());
}

}  // namespace
