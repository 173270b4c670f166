// The local ad provider: delayed loads, the fail-to-load setting, one showing per ad, the sponsor
// card's countdown, reward and close, and banner loads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/TestHost.h"
#include "engine/ads/LocalAdSdk.h"
#include "engine/ads/SponsorCard.h"

namespace {

class AdsProviderTest : public testing::Test {
 protected:
  void SetUp() override {
    test.Load([&](Scene& scene) { sdk = &scene.CreateObject("Ads").AddComponent<LocalAdSdk>(); });
  }
  std::shared_ptr<FullScreenAd> LoadNow(AdFormat format, std::string unit = "unit", AdLoadRequest request = {}) {
    std::shared_ptr<FullScreenAd> loaded;
    sdk->Load(format, std::move(unit), request, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdFailure> error) {
      loaded = std::move(ad);
      if (error) errors.push_back(error->message);
    });
    test.StepSeconds(sdk->loadSeconds);
    return loaded;
  }
  void Record(FullScreenAd& ad) {
    ad.events.onOpened = [&] { events.push_back("opened"); };
    ad.events.onClosed = [&] { events.push_back("closed"); };
    ad.onShowFailed = [&](const AdFailure& failure) { events.push_back("failed: " + failure.message); };
    ad.events.onClicked = [&] { events.push_back("clicked"); };
  }

  TestHost test;
  LocalAdSdk* sdk = nullptr;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

TEST_F(AdsProviderTest, LoadsArriveAfterTheDelayOrFailWithTheSetting) {
  bool arrived = false;
  sdk->Load(AdFormat::Rewarded, "unit", {}, [&](auto ad, auto) { arrived = ad != nullptr; });
  test.StepSeconds(sdk->loadSeconds - 0.05);
  EXPECT_FALSE(arrived);
  test.StepSeconds(0.05);
  EXPECT_TRUE(arrived);

  sdk->failLoads = true;
  EXPECT_EQ(LoadNow(AdFormat::Interstitial), nullptr);
  sdk->failLoads = false;
  EXPECT_EQ(LoadNow(AdFormat::AppOpen, ""), nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"No fill.", "Ad unit id is empty."}));
}

TEST_F(AdsProviderTest, RewardedCardPaysWhenTheCountdownEndsThenCloses) {
  const auto ad = LoadNow(AdFormat::Rewarded, "unit", AdLoadRequest{{std::string(AdSamples::testKeyword)}});
  ASSERT_TRUE(ad && ad->CanShow() && ad->testAd());
  Record(*ad);
  int rewards = 0;
  ad->Show([&](const AdReward& reward) {
    ++rewards;
    events.push_back("reward " + reward.type);
  });
  EXPECT_FALSE(ad->CanShow());
  ASSERT_NE(sdk->card(), nullptr);
  EXPECT_EQ(test.Label("SponsorCard/Title"), "Test ad");
  ASSERT_TRUE(test.Tap("SponsorCard/Body"));
  test.StepSeconds(sdk->cardSeconds - 0.05);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "Reward in 1");
  test.StepSeconds(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(sdk->card(), nullptr);
  test.Step();
  EXPECT_EQ(test.scene().Find("SponsorCard"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "clicked", "reward Reward", "closed"}));

  ad->Show();  // an ad shows once
  EXPECT_EQ(events.back(), "failed: The ad has already been shown.");
}

TEST_F(AdsProviderTest, ClosingEarlyPaysNothingAndOnlyOneCardShowsAtATime) {
  const auto first = LoadNow(AdFormat::Rewarded);
  const auto second = LoadNow(AdFormat::Interstitial);
  Record(*first);
  int rewards = 0;
  first->Show([&](const AdReward&) { ++rewards; });
  second->onShowFailed = [&](const AdFailure& failure) { events.push_back("second: " + failure.message); };
  second->Show();
  EXPECT_TRUE(second->CanShow()) << "refused, so still showable";
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  test.StepSeconds(sdk->cardSeconds + 1.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "second: Another ad is already showing.", "closed"}));
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "<no Text at SponsorCard/Countdown>");
}

TEST_F(AdsProviderTest, DestroyedAdsTellNothingAndBannersLoadLikeAds) {
  const auto ad = LoadNow(AdFormat::Rewarded);
  Record(*ad);
  ad->Destroy();
  ad->Show();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(sdk->card(), nullptr);

  const auto view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Bottom);
  bool loaded = false;
  view->onLoaded = [&] { loaded = true; };
  view->Load({});
  EXPECT_FALSE(view->onScreen());
  test.StepSeconds(sdk->loadSeconds);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(view->onScreen());
  view->Hide();
  EXPECT_FALSE(view->onScreen());
  view->Destroy();
  EXPECT_TRUE(sdk->banners().empty());
  EXPECT_THROW(view->Show(), std::logic_error);
  EXPECT_THROW(sdk->CreateBanner("", AdSize::Strip(), AdPosition::Top), std::invalid_argument);
}

}  // namespace
