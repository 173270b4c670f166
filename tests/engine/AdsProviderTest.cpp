// The local ad provider: delayed loads, the fail-to-load setting, one showing per ad, the sponsor
// card's countdown, reward and close, and banners: their loads and their objects in the scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/LocalAdSdk.h"
#include "engine/ads/SponsorCard.h"
#include "engine/ui/Space.h"
#include "tests/support/TestHost.h"

namespace {

// Drives a LocalAdSdk inside a test scene. Time passes only through the test host's steps, so
// delays and countdowns can be checked to a fraction of a second.
class AdsProviderTest : public testing::Test {
 protected:
  void SetUp() override {
    test.Load([&](Scene& scene) { sdk = &scene.CreateObject("Ads").AddComponent<LocalAdSdk>(); });
  }
  // Loads an ad and steps past the delay, returning null on failure with the message added to
  // errors. The callback writes to a local variable by reference, so it has to arrive within the
  // step below.
  std::shared_ptr<FullScreenAd> LoadNow(AdFormat format, std::string unit = "unit", AdLoadRequest request = {}) {
    std::shared_ptr<FullScreenAd> loaded;
    sdk->Load(format, std::move(unit), request, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdFailure> error) {
      loaded = std::move(ad);
      if (error) errors.push_back(error->message);
    });
    test.StepSeconds(sdk->loadSeconds);
    return loaded;
  }
  // Puts the ad's callbacks into one shared list, so that the tests can check their order and not
  // just their number. Assigning them replaces handlers set before.
  void Record(FullScreenAd& ad) {
    ad.events.onOpened = [&] { events.push_back("opened"); };
    ad.events.onClosed = [&] { events.push_back("closed"); };
    ad.onShowFailed = [&](const AdFailure& failure) { events.push_back("failed: " + failure.message); };
    ad.events.onClicked = [&] { events.push_back("clicked"); };
  }

  TestHost test;
  // Owned by the scene's "Ads" object, so valid only while that scene is loaded.
  LocalAdSdk* sdk = nullptr;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

TEST_F(AdsProviderTest, LoadsArriveAfterTheDelayOrFailWithTheSetting) {
  bool arrived = false;
  sdk->Load(AdFormat::Rewarded, "unit", {}, [&](auto ad, auto) { arrived = ad != nullptr; });
  // Stops 0.05 s short of the delay, then steps the remainder, which pins the arrival to the set
  // time.
  test.StepSeconds(sdk->loadSeconds - 0.05);
  EXPECT_FALSE(arrived);
  test.StepSeconds(0.05);
  EXPECT_TRUE(arrived);

  sdk->failLoads = true;
  EXPECT_EQ(LoadNow(AdFormat::Interstitial), nullptr);
  sdk->failLoads = false;
  // An empty unit id fails through the callback as well, even with failLoads off, and with a
  // message of its own.
  EXPECT_EQ(LoadNow(AdFormat::AppOpen, ""), nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"No fill.", "Ad unit id is empty."}));
}

TEST_F(AdsProviderTest, RewardedCardPaysWhenTheCountdownEndsThenCloses) {
  // The keyword in the request is what marks the ad as a test ad, which the card's title then
  // shows.
  const auto ad = LoadNow(AdFormat::Rewarded, "unit", AdLoadRequest{{std::string(AdSamples::testKeyword)}});
  ASSERT_TRUE(ad && ad->CanShow() && ad->testAd());
  Record(*ad);
  int rewards = 0;
  ad->Show([&](const AdReward& reward) {
    ++rewards;
    events.push_back("reward " + reward.type);
  });
  // Showing uses the ad up at once, not when its card closes.
  EXPECT_FALSE(ad->CanShow());
  ASSERT_NE(sdk->card(), nullptr);
  EXPECT_EQ(test.Label("SponsorCard/Title"), "Test ad");
  // A tap on the body counts as a click and leaves the card open, so the countdown goes on.
  ASSERT_TRUE(test.Tap("SponsorCard/Body"));
  test.StepSeconds(sdk->cardSeconds - 0.05);
  EXPECT_EQ(rewards, 0);
  // The countdown rounds up: with 0.05 s left it still reads 1.
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "Reward in 1");
  // 0.1 s covers the remaining 0.05 s and goes just past the end, where the reward is paid and the
  // card closes by itself.
  test.StepSeconds(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(sdk->card(), nullptr);
  // The SDK has already let go of the card; its object is looked for after one more frame.
  test.Step();
  EXPECT_EQ(test.scene().Find("SponsorCard"), nullptr);
  // The reward comes before the close, so a listener to onClosed can already count on it.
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
  // The prefix tells the second ad's refusal from the first ad's events in the same list.
  second->onShowFailed = [&](const AdFailure& failure) { events.push_back("second: " + failure.message); };
  second->Show();
  EXPECT_TRUE(second->CanShow()) << "refused, so still showable";
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  // Runs past the whole countdown to show that a card closed early does not pay later.
  test.StepSeconds(sdk->cardSeconds + 1.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "second: Another ad is already showing.", "closed"}));
  // Label answers with this text when it finds nothing at the path, so the card is gone.
  EXPECT_EQ(test.Label("SponsorCard/Countdown"), "<no Text at SponsorCard/Countdown>");
}

TEST_F(AdsProviderTest, DestroyedAdsTellNothingAndBannersLoadLikeAds) {
  const auto ad = LoadNow(AdFormat::Rewarded);
  Record(*ad);
  ad->Destroy();
  // A destroyed ad stays silent: Show reports neither an opening nor a failure and puts up no
  // card.
  ad->Show();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(sdk->card(), nullptr);

  const auto view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Bottom);
  bool loaded = false;
  view->onLoaded = [&] { loaded = true; };
  view->Load({});
  // Load only starts the delay; the banner comes on screen when the load arrives.
  EXPECT_FALSE(view->onScreen());
  test.StepSeconds(sdk->loadSeconds);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(view->onScreen());
  view->Hide();
  EXPECT_FALSE(view->onScreen());
  view->Destroy();
  test.Step();
  EXPECT_EQ(test.scene().Find(BannerView::objectName), nullptr) << "the banner's object goes with it";
  // A destroyed banner, unlike a destroyed ad, throws when it is shown.
  EXPECT_THROW(view->Show(), std::logic_error);
  // An empty unit id is refused right at creation, whereas a full-screen ad reports it through its
  // load callback.
  EXPECT_THROW(sdk->CreateBanner("", AdSize::Strip(), AdPosition::Top), std::invalid_argument);
}

// The banner is an object the player taps: inactive until loaded, tapped through the hit-test while
// on screen, hidden with the banner and removed with it.
TEST_F(AdsProviderTest, ABannersObjectShowsWhileItIsOnScreenAndItsTapIsTheBannersClick) {
  const auto view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Bottom);
  std::vector<std::string> seen;
  view->events.onClicked = [&] { seen.push_back("clicked"); };
  view->events.onClosed = [&] { seen.push_back("closed"); };
  // The object exists from the banner's creation, and Find returns it while it is still inactive.
  GameObject* object = test.scene().Find(BannerView::objectName);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<BannerView>()->banner(), view);
  EXPECT_FALSE(object->activeSelf()) << "nothing to show before a load";
  view->Load(AdLoadRequest{{std::string(AdSamples::testKeyword)}});
  test.StepSeconds(sdk->loadSeconds);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(test.Label("Banner/Text"), "Test ad");
  ASSERT_TRUE(test.Tap("Banner"));
  // A single tap gives both events, the click first.
  EXPECT_EQ(seen, (std::vector<std::string>{"clicked", "closed"}));
  view->Hide();
  EXPECT_FALSE(object->activeSelf());
  // An inactive object takes no taps, so hiding the banner also stops its clicks.
  EXPECT_FALSE(test.Tap("Banner"));
  view->Show();
  EXPECT_TRUE(object->activeSelf());

  // Something built later is drawn under the banner from the next frame on.
  GameObject& later = test.scene().CreateObject("Later");
  test.Step();
  // The last root is drawn on top. The banner was created before "Later", so it must have moved
  // back to the end during the step.
  EXPECT_EQ(&test.scene().GetRoot(test.scene().rootCount() - 1), object);
  EXPECT_NE(&test.scene().GetRoot(test.scene().rootCount() - 1), &later);
}

TEST_F(AdsProviderTest, ABannersStripSitsAtItsPositionInCanvasUnits) {
  struct Case {
    AdPosition position;
    CanvasRect expected;
  };
  // The canvas is 540 by 960 and the strip 320 by 50: centred x is (540 - 320) / 2 = 110, right x
  // is 220, bottom y is 960 - 50 = 910 and middle y is 910 / 2 = 455.
  const Case cases[] = {
      {AdPosition::Top, {110.0f, 0.0f, 320.0f, 50.0f}},        {AdPosition::Bottom, {110.0f, 910.0f, 320.0f, 50.0f}},
      {AdPosition::TopLeft, {0.0f, 0.0f, 320.0f, 50.0f}},      {AdPosition::TopRight, {220.0f, 0.0f, 320.0f, 50.0f}},
      {AdPosition::BottomLeft, {0.0f, 910.0f, 320.0f, 50.0f}}, {AdPosition::BottomRight, {220.0f, 910.0f, 320.0f, 50.0f}},
      {AdPosition::Center, {110.0f, 455.0f, 320.0f, 50.0f}},
  };
  for (const Case& c : cases) {
    // The banner must be held while its rectangle is read, because dropping the last owner takes
    // the object away. The newest object is the last root.
    const auto view = sdk->CreateBanner("banner", AdSize::Strip(), c.position);
    const GameObject& object = test.scene().GetRoot(test.scene().rootCount() - 1);
    EXPECT_EQ(DrawnRect(object), c.expected) << static_cast<int>(c.position);
  }
  // On a screen twice the canvas's size a strip of pixels covers half as many canvas units.
  Screen::SetSize(1080, 1920);
  const auto large = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Top);
  // The screen is set back before measuring, yet the strip keeps the size from its creation: 320 /
  // 2 = 160 by 50 / 2 = 25, with x at (540 - 160) / 2 = 190.
  Screen::SetSize(540, 960);
  EXPECT_EQ(DrawnRect(test.scene().GetRoot(test.scene().rootCount() - 1)), (CanvasRect{190.0f, 0.0f, 160.0f, 25.0f}));
}

TEST_F(AdsProviderTest, TheSponsorCardStaysOverTheBanners) {
  const auto view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Top);
  view->Load({});
  // LoadNow steps the full delay, which also completes the banner's load begun just before.
  const auto ad = LoadNow(AdFormat::Interstitial);
  ASSERT_TRUE(view->onScreen() && ad);
  ad->Show();
  // After a frame the card is the last root and the banner the one before it, although both want
  // to be on top.
  test.Step();
  const Scene& scene = test.scene();
  EXPECT_EQ(scene.GetRoot(scene.rootCount() - 1).name, SponsorCard::objectName);
  EXPECT_EQ(scene.GetRoot(scene.rootCount() - 2).name, BannerView::objectName);
  // Tap names the covering object on standard error; capturing it proves that the card, and not a
  // hidden banner, stopped the tap.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(test.Tap("Banner"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tap(\"Banner\"): covered by SponsorCard\n");
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  // With the card closed and a frame passed, the same tap reaches the banner again.
  test.Step();
  EXPECT_TRUE(test.Tap("Banner"));
}

// The view goes with the last owner of its banner, and a banner outlives a torn-down scene safely.
TEST_F(AdsProviderTest, ABannerDroppedWithoutDestroyTakesItsObjectAlong) {
  auto view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Top);
  // This was the only owner: were the object in the scene to share ownership, the banner would
  // keep itself alive.
  view = nullptr;
  test.Step();
  EXPECT_EQ(test.scene().Find(BannerView::objectName), nullptr);

  view = sdk->CreateBanner("banner", AdSize::Strip(), AdPosition::Top);
  // The SDK goes with the scene, so sdk must not be used from here on.
  test.host.Unload();
  // Losing the scene does not count as Destroy; the banner is still a live object whose view is
  // gone.
  EXPECT_FALSE(view->destroyed());
  view = nullptr;  // its object went with the scene: nothing left to take out
}

}  // namespace
