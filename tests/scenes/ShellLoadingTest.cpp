// The first scene as the app runs it: the loading bar, the hand-over to "Game", and the ads controller
// that comes along while the game scene's own copy destroys itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/AdsController.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/TestHost.h"

namespace {

using SavedGame::Shipped;

TEST(ShellLoadingTest, BarCountsUpForTwoSecondsThenTheGameSceneComesInWithTheSameAdsController) {
  TestHost test;
  const ShellSettings settings;  // a 2 s bar; the test runs at 60 frames per second
  test.host.RegisterScene(loadingSceneName, [&](Scene& scene) { BuildLoadingScene(scene, settings); });
  test.host.RegisterScene(gameSceneName, [&](Scene& scene) {
    BuildGameScene(scene, Shipped(), test.store());
    AddShellObjects(scene, settings);
  });
  test.host.LoadScene(loadingSceneName);

  std::vector<std::string> labels;
  int frames = 0;
  while (test.scene().name() == loadingSceneName && frames < 300) {
    test.Step();
    ++frames;
    if (test.scene().name() == loadingSceneName) labels.push_back(test.Label("Loading/Progress"));
  }
  ASSERT_EQ(test.scene().name(), gameSceneName);
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 122);
  ASSERT_GE(labels.size(), 100u);
  EXPECT_EQ(labels.front(), "0%");
  EXPECT_EQ(labels[60], "50%");  // one second in
  // 120 float frame steps fall just short of 2 s, so a last frame may show the rounding of 99.99...
  EXPECT_TRUE(labels.back() == "99%" || labels.back() == "100%") << labels.back();
  int previous = -1;
  for (const std::string& label : labels) {
    ASSERT_EQ(label.back(), '%');
    const int percent = std::stoi(label);
    EXPECT_EQ(std::to_string(percent) + "%", label);
    EXPECT_GE(percent, previous);
    EXPECT_LE(percent - previous, 2) << "whole steps of about 0.83";
    previous = percent;
  }

  // The controller of the loading scene loaded its ads there and lives on; the game scene's own copy
  // is gone by the end of its first frame.
  AdsController* first = AdsController::Instance;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->GetRewardAvailable());
  test.Step();
  EXPECT_EQ(AdsController::Instance, first);
  EXPECT_TRUE(first->GetRewardAvailable());
  int controllers = 0;
  for (size_t i = 0; i < test.scene().rootCount(); ++i)
    controllers += test.scene().GetRoot(i).GetComponent<AdsController>() != nullptr;
  EXPECT_EQ(controllers, 1);
}

}  // namespace
