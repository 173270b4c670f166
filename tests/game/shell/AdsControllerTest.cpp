// The ads controller over the local provider: start-up, the banner position table, the
// rewarded-video contract, loads that overlap an ad on screen, failures to open, banners and the
// banner switch, interstitial and app-open cycles, and the store pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/WebOpener.h"
#include "engine/ads/Banner.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/LocalAdSdk.h"
#include "engine/ads/SponsorCard.h"
#include "game/shell/AdsController.h"
#include "game/shell/ShowBanner.h"
#include "tests/support/RecordingWebOpener.h"
#include "tests/support/TestHost.h"

namespace {

// Drives the ads controller inside a scene where LocalAdSdk plays the provider, and judges it by
// its flags, its log lines, the sponsor card on screen and the banner views found in the scene.
// Start builds that scene and by default steps 1.2 seconds, so unless a setup makes loads fail, a
// test begins with an interstitial, a video and an app-open ad held. Loads and closes happen as a
// test steps the host, which lets it act before, during or after them. Tests that compare the
// exact log clear it first, because the start-up lines are already there.
std::vector<std::shared_ptr<Banner>> BannersIn(const Scene& scene) {
  std::vector<std::shared_ptr<Banner>> found;
  for (size_t i = 0; i < scene.rootCount(); ++i)
    if (const auto* view = scene.GetRoot(i).GetComponent<BannerView>(); view && !view->gameObject().destroyRequested())
      if (auto banner = view->banner()) found.push_back(std::move(banner));
  return found;
}

// The helpers reach the controller through the global AdsController::Instance, so they are of use
// only after Start has loaded the scene.
class AdsControllerTest : public testing::Test {
 protected:
  void SetUp() override { Web::SetOpener(&opener); }
  // The opener belongs to this fixture, so it is unset before the fixture is destroyed and the
  // next test cannot reach it through Web.
  void TearDown() override { Web::SetOpener(nullptr); }

  // A scene with just the controller; `setup` runs before its first frame.
  void Start(const std::function<void(AdsController&, LocalAdSdk&)>& setup = {}, bool ready = true) {
    test.Load([&](Scene& scene) {
      GameObject& root = scene.CreateObject("AdsController");
      // The provider has to be added first, because the controller's constructor takes it by
      // reference.
      LocalAdSdk& provider = root.AddComponent<LocalAdSdk>();
      AdsController& controller = root.AddComponent<AdsController>(provider);
      sdk = &provider;
      if (setup) setup(controller, provider);
    });
    if (ready) test.StepSeconds(1.2);  // initialised, and every format loaded
  }
  AdsController& Ads() { return *AdsController::Instance; }
  std::vector<std::string> AdLines() {
    std::vector<std::string> lines;
    // Drops the first 19 characters of each line, so that expectations hold only the message;
    // substr would throw on a line shorter than that. Every level other than Error is marked I.
    for (const auto& line : test.log.lines)
      lines.push_back((line.level == LogLevel::Error ? "E " : "I ") + line.text.substr(19));
    return lines;
  }
  // Compares the whole line including its level mark, so the right message at the wrong level does
  // not count.
  bool Logged(const std::string& line) {
    const auto lines = AdLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The extra 0.1 seconds carries the test past the moment the card closes by itself, so the
  // reward and the closed line are already in when this returns.
  void WatchToTheEnd() { test.StepSeconds(sdk->cardSeconds + 0.1); }
  // The player sees an interstitial come up: one was held. Closes it again.
  bool InterstitialShows() {
    // Call this with no card on screen, because it does not look at which format the card belongs
    // to. False means that no card came up or that its close button could not be tapped. The held
    // ad is used up either way once it has been shown.
    Ads().showInterstitialAd();
    return sdk->card() && test.Tap("SponsorCard/Close");
  }
  // The banners in the scene, in draw order (oldest first).
  std::vector<std::shared_ptr<Banner>> Banners() { return BannersIn(test.scene()); }

  RecordingWebOpener opener;
  // Points into the scene that the host below owns, so it is null until Start has run.
  LocalAdSdk* sdk = nullptr;
  // Declared last and therefore destroyed first, while the opener above still exists.
  TestHost test;
};

TEST_F(AdsControllerTest, StartUpLoadsEveryFormatOnceTheProviderIsReady) {
  Start({}, false);
  test.Step();
  EXPECT_FALSE(sdk->initialized());
  test.StepSeconds(1.2);
  const auto lines = AdLines();
  ASSERT_GE(lines.size(), 7u);
  // Only the first four lines are compared in order: the three loads are asked for before the
  // provider reports that it is ready. The lines after them are looked up one by one.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"I Loading the interstitial ad.", "I Loading the rewarded ad.",
                                      "I Loading the app open ad.", "I ## Mobile Ads Initialized Properly"}));
  EXPECT_TRUE(Logged("I Rewarded ad loaded with response : local sponsor card for local-sample/rewarded"));
  EXPECT_TRUE(Ads().GetRewardAvailable());
  EXPECT_TRUE(Ads().IsAppOpenAdAvailable());
  // Showing the interstitial is how this test finds out that one is held, and it uses the ad up,
  // so it comes last.
  EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsControllerTest, BannerPositionsGoThroughTheLookupTable) {
  struct Case {
    int setting;
    AdPosition expected;
    int providerNumber;  // the provider's own numbering of `expected`
  };
  // The settings run in another order than the provider's numbers, so a plain cast would go wrong:
  // setting 0 means Bottom, which is number 1 at the provider, while number 0 there is Top. The
  // values 7 and -1 lie outside the table and fall back to Top.
  const Case cases[] = {{0, AdPosition::Bottom, 1},   {1, AdPosition::BottomLeft, 4}, {2, AdPosition::BottomRight, 5},
                        {3, AdPosition::Center, 6},   {4, AdPosition::Top, 0},        {5, AdPosition::TopLeft, 2},
                        {6, AdPosition::TopRight, 3}, {7, AdPosition::Top, 0},        {-1, AdPosition::Top, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Each case needs its own host, because the settings must be in place before the provider is
    // ready. The fixture's host stays unloaded here.
    TestHost host;
    LocalAdSdk* provider = nullptr;
    host.Load([&](Scene& scene) {
      GameObject& root = scene.CreateObject("AdsController");
      provider = &root.AddComponent<LocalAdSdk>();
      AdsController& ads = root.AddComponent<AdsController>(*provider);
      ads.BannerAdPosition = static_cast<BannerAdPos>(c.setting);
      ads.LargeBannerAdPosition = static_cast<LargeBannerAdPos>(c.setting);
      ads.AdaptiveBannerAdPosition = static_cast<AdaptiveBannerAdPos>(c.setting);
    });
    AdsController& ads = *AdsController::Instance;
    EXPECT_EQ(ads.bannerPosition, AdPosition::Top) << "until the provider is ready";
    // Half a second is enough for the provider to become ready, which is when the settings are
    // turned into positions. The banner is asked for only afterwards, so that it is created at the
    // looked-up position.
    host.StepSeconds(0.5);
    EXPECT_EQ(ads.bannerPosition, c.expected);
    EXPECT_EQ(ads.largeBannerPosition, c.expected);
    EXPECT_EQ(ads.adaptiveBannerPosition, c.expected);
    ads.showBannerAd();
    const auto banners = BannersIn(host.scene());
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->position(), c.expected);
    EXPECT_EQ(static_cast<int>(banners[0]->position()), c.providerNumber);
  }
}

TEST_F(AdsControllerTest, OnlyTheLastRegisteredActionRunsAndEachVideoPaysItsOwnActionOnce) {
  Start();
  int first = 0, second = 0, third = 0;
  Ads().GiveThisReward([&] { ++first; });
  // Replaces the action registered just before instead of joining it, which is why first stays at
  // 0 below.
  Ads().GiveThisReward([&] { ++second; });
  Ads().ShowRewardedVideoAd();
  WatchToTheEnd();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // The video just watched is used up, and its replacement takes a second to load after the close.
  test.StepSeconds(1.1);
  Ads().GiveThisReward([&] { ++third; });
  Ads().ShowRewardedVideoAd();
  WatchToTheEnd();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 1);
  ASSERT_EQ(Ads().CallBackEvent.size(), 1u) << "the action stays registered";
  // A direct call runs the registered action again and takes third from 1 to 2. Paying once for
  // each video therefore comes from how the video is handled, not from the action being removed.
  Ads().GiveRewards();
  EXPECT_EQ(third, 2);
}

TEST_F(AdsControllerTest, NoRewardAvailableFromTheCloseUntilTheNextLoad) {
  Start();
  Ads().GiveThisReward([] {});
  Ads().ShowRewardedVideoAd();
  EXPECT_TRUE(Ads().GetRewardAvailable()) << "held while on screen";
  while (sdk->card()) test.Step();  // the frame the card closes itself
  EXPECT_FALSE(Ads().GetRewardAvailable());
  // Counting frames measures the reload: one second is 60 frames, and one frame either way is
  // allowed. The limit of 200 ends the loop if no ad arrives.
  int framesWithout = 0;
  while (!Ads().GetRewardAvailable() && framesWithout < 200) {
    test.Step();
    ++framesWithout;
  }
  EXPECT_GE(framesWithout, 59);  // the provider's one-second load
  EXPECT_LE(framesWithout, 61);
  EXPECT_FALSE(Ads().showAppOpenAdNow);
  // The reload took about 1 second of the 2 that must pass after the close, so another 1.1 seconds
  // brings the total to about 2.1.
  test.StepSeconds(1.1);
  EXPECT_TRUE(Ads().showAppOpenAdNow) << "two seconds after the close";
}

TEST_F(AdsControllerTest, ShowingWithNoVideoReloadsAndNeverRunsTheAction) {
  // The loads at start-up fail, so no video is held when one is asked for.
  Start([](AdsController&, LocalAdSdk& provider) { provider.failLoads = true; });
  EXPECT_FALSE(Ads().GetRewardAvailable());
  int rewards = 0;
  Ads().GiveThisReward([&] { ++rewards; });
  test.log.lines.clear();
  // From here on loads succeed, so the one started by the refused show can fill the empty place.
  sdk->failLoads = false;
  Ads().ShowRewardedVideoAd();
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"I Loading the rewarded ad.", "E Rewarded ad is not ready yet."}));
  EXPECT_FALSE(Ads().GetRewardAvailable());
  test.StepSeconds(1.1);
  EXPECT_TRUE(Ads().GetRewardAvailable());
  // The video that arrived late is only held; it is not shown by itself, so nothing is paid for
  // the earlier tap.
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsControllerTest, AppOpenAdExpiresFourHoursAfterItLoaded) {
  Start();
  // Availability goes by the clock, so the test moves the clock instead of stepping four hours of
  // frames. At 3:59:59 the ad still counts, and one second more makes it expired.
  test.AdvanceClock(std::chrono::hours(4) - std::chrono::seconds(1));
  EXPECT_TRUE(Ads().IsAppOpenAdAvailable());
  test.AdvanceClock(std::chrono::seconds(1));
  EXPECT_FALSE(Ads().IsAppOpenAdAvailable());
  Ads().ShowAppOpenAd();  // showing does not look at the expiry
  EXPECT_TRUE(Logged("I Showing app open ad."));
  EXPECT_NE(sdk->card(), nullptr);
  EXPECT_FALSE(Ads().IsAppOpenAdAvailable());
  WatchToTheEnd();
  const auto lines = AdLines();
  const auto closed = std::find(lines.begin(), lines.end(), "I App open ad full screen content closed.");
  ASSERT_NE(closed, lines.end());
  // Going back one line is valid because the line about showing the ad was logged earlier, so the
  // closed line cannot be the first.
  EXPECT_EQ(*(closed - 1), "I Loading the app open ad.") << "the reload comes before the closed line";
  Ads().ShowAppOpenAd();
  EXPECT_EQ(sdk->card(), nullptr) << "nothing to show while the reload is under way";
  EXPECT_EQ(AdLines().back(), "E App open ad is not ready yet.");
}

TEST_F(AdsControllerTest, InterstitialShowsWhenHeldAndReloadsAfterItCloses) {
  Start();
  Ads().showInterstitialAd();
  EXPECT_TRUE(Logged("I Showing interstitial ad."));
  EXPECT_TRUE(Logged("I Interstitial ad full screen content opened."));
  EXPECT_TRUE(Logged("I Interstitial ad recorded an impression."));
  EXPECT_TRUE(Logged("I Interstitial ad paid 0 USD."));
  // A tap on the body counts as a click but leaves the card open, which the tap on Close after it
  // depends on.
  ASSERT_TRUE(test.Tap("SponsorCard/Body"));
  EXPECT_TRUE(Logged("I Interstitial ad was clicked."));
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  EXPECT_TRUE(Logged("I Interstitial ad full screen content closed."));
  test.log.lines.clear();
  // Asked again straight after the close, while the reload is still under way, so nothing is held:
  // the controller asks for another load and then logs the error.
  Ads().showInterstitialAd();
  EXPECT_EQ(sdk->card(), nullptr);
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"I Loading the interstitial ad.", "E Interstitial ad is not ready yet."}));
}

TEST_F(AdsControllerTest, ALoadWhileAnAdIsOnScreenLeavesThatAdItsRewardAndItsClosedLine) {
  // Each format is asked for again while its card is up (a second tap on the watch button, or the
  // scene reloading); the ad on screen must still close normally.
  struct Case {
    const char* format;
    void (AdsController::*show)();
    // For the first two formats this is the show call itself, which starts a load when nothing is
    // held. The app-open case calls the load directly.
    void (AdsController::*again)();
    const char* closedLine;
    // The action is registered in every case, but only the rewarded video may run it.
    int rewards;
  };
  const Case cases[] = {
      {"rewarded", &AdsController::ShowRewardedVideoAd, &AdsController::ShowRewardedVideoAd,
       "I Rewarded ad full screen content closed.", 1},
      {"interstitial", &AdsController::showInterstitialAd, &AdsController::showInterstitialAd,
       "I Interstitial ad full screen content closed.", 0},
      {"app open", &AdsController::ShowAppOpenAd, &AdsController::LoadAppOpenAd,
       "I App open ad full screen content closed.", 0},
  };
  Start();
  // The cases share one controller, so each has to end with its format loaded again and no card
  // left on screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    int rewards = 0;
    Ads().GiveThisReward([&] { ++rewards; });
    test.log.lines.clear();
    (Ads().*c.show)();
    ASSERT_NE(sdk->card(), nullptr);
    test.StepSeconds(0.5);
    (Ads().*c.again)();
    test.StepSeconds(sdk->loadSeconds + 0.1);  // the new ad has arrived while the card is still up
    // By now 0.5 + loadSeconds + 0.1 seconds have passed on the card. If the card were shorter
    // than that, the new ad would not overlap it and the test would prove nothing, so it stops
    // here.
    ASSERT_NE(sdk->card(), nullptr);
    WatchToTheEnd();
    EXPECT_EQ(sdk->card(), nullptr);
    EXPECT_TRUE(Logged(c.closedLine));
    EXPECT_EQ(rewards, c.rewards);
    test.StepSeconds(sdk->loadSeconds + 0.1);  // every format is held again
  }
  EXPECT_TRUE(Ads().GetRewardAvailable());
  EXPECT_TRUE(Ads().IsAppOpenAdAvailable());
  EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsControllerTest, OnlyTheLatestOfTwoLoadsInFlightIsHeldSoTheVideoWatchedPays) {
  Start();
  Ads().GiveThisReward([] {});
  Ads().ShowRewardedVideoAd();
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));  // closed early: a reload starts
  test.StepSeconds(0.5);
  Ads().ShowRewardedVideoAd();  // a button that skips GetRewardAvailable: a second reload
  EXPECT_TRUE(Logged("E Rewarded ad is not ready yet."));
  int frames = 0;  // the player watches as soon as a video is there
  while (!Ads().GetRewardAvailable() && frames < 200) {
    test.Step();
    ++frames;
  }
  // The count starts at the second request. The first reload is half a second older, so had it
  // been kept, a video would have been there after about 30 frames.
  EXPECT_GE(frames, 59) << "the first reload was replaced: only the second one is held";
  ASSERT_TRUE(Ads().GetRewardAvailable());

  int rewards = 0;
  Ads().GiveThisReward([&] { ++rewards; });
  test.log.lines.clear();
  Ads().ShowRewardedVideoAd();
  WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Logged("I Rewarded ad full screen content closed."));
  // The flag is off because this video closed only about 0.1 seconds ago, well inside the two
  // seconds after a close.
  EXPECT_FALSE(Ads().showAppOpenAdNow);
}

TEST_F(AdsControllerTest, AVideoThatFailsToOpenLogsAnErrorReloadsAndPaysNothing) {
  Start();
  Ads().ShowAppOpenAd();  // a card is up: nothing else can open
  ASSERT_NE(sdk->card(), nullptr);
  int rewards = 0;
  Ads().GiveThisReward([&] { ++rewards; });
  test.log.lines.clear();
  Ads().ShowRewardedVideoAd();
  // The error comes before the reload line, and the failed video is let go at once, so
  // availability drops although nothing was shown.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{
                           "E Rewarded ad failed to open full screen content with error : Another ad is already showing.",
                           "I Loading the rewarded ad."}));
  EXPECT_FALSE(Ads().GetRewardAvailable());
  // Clears the app-open card away; the video reload, started before this wait, finishes within it.
  WatchToTheEnd();
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Ads().GetRewardAvailable()) << "reloaded";

  test.StepSeconds(sdk->loadSeconds + 0.1);  // the app-open ad reloaded after its close
  Ads().ShowAppOpenAd();
  ASSERT_NE(sdk->card(), nullptr);
  test.log.lines.clear();
  Ads().showInterstitialAd();
  // The interstitial logs its failure to open as an information line, where the video above logs
  // an error. Both start a reload at once.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{
                           "I Showing interstitial ad.",
                           "I Interstitial ad failed to open full screen content with error : Another ad is already showing.",
                           "I Loading the interstitial ad."}));
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  test.log.lines.clear();
  Ads().showInterstitialAd();  // the failed one was let go: the reload has not come yet
  EXPECT_EQ(sdk->card(), nullptr);
  EXPECT_TRUE(Logged("E Interstitial ad is not ready yet."));
}

TEST_F(AdsControllerTest, BannerSwitchShowsOrHidesTheAdaptiveBannerWhenItsObjectBecomesActive) {
  Start();
  GameObject& shows = test.scene().CreateObject("Shop");
  // Switched off before the component is added, so the banner switch first runs when the object is
  // turned on below.
  shows.SetActive(false);
  // The argument picks what happens when the object becomes active: true shows the adaptive banner
  // and false hides it.
  shows.AddComponent<ShowBanner>(true);
  GameObject& hides = test.scene().CreateObject("Game");
  hides.SetActive(false);
  hides.AddComponent<ShowBanner>(false);
  EXPECT_TRUE(Banners().empty()) << "nothing while the objects are inactive";

  shows.SetActive(true);
  ASSERT_EQ(Banners().size(), 1u) << "only the adaptive banner";
  test.StepSeconds(1.1);
  const std::shared_ptr<Banner> view = Banners()[0];
  EXPECT_TRUE(view->onScreen());
  EXPECT_EQ(view->size().width, 540);

  hides.SetActive(true);
  EXPECT_FALSE(view->visible());
  EXPECT_TRUE(Ads().isAdaptiveBannerAdLoaded) << "hiding keeps the loaded flag";
  // The switch acts on becoming active, so an object that is already on has to go off before it
  // can show the banner again.
  shows.SetActive(false);
  shows.SetActive(true);
  EXPECT_EQ(Banners(), std::vector{view}) << "the same view shown again";
  EXPECT_TRUE(view->onScreen());
}

TEST(ShowBannerTest, DoesNothingInARunWithoutAController) {
  TestHost test;
  test.Load([](Scene& scene) { scene.CreateObject("Shop").AddComponent<ShowBanner>(true); });
  test.Step();
  EXPECT_EQ(AdsController::Instance, nullptr);
  // The component finds no controller and treats that as normal, so not even a log line appears.
  EXPECT_TRUE(test.log.lines.empty());
}

TEST_F(AdsControllerTest, SecondControllerDestroysItselfAndTheFirstKeepsItsAds) {
  Start();
  AdsController* first = AdsController::Instance;
  GameObject& other = test.scene().CreateObject("AdsController2");
  // The second controller gets a provider of its own on the same object, so the one that goes away
  // with it is not the one holding the first controller's ads.
  other.AddComponent<AdsController>(other.AddComponent<LocalAdSdk>());
  // An object can still be in the scene after its destruction was requested, so a frame passes
  // before the search.
  test.Step();
  EXPECT_EQ(test.scene().Find("AdsController2"), nullptr);
  EXPECT_EQ(AdsController::Instance, first);
  EXPECT_TRUE(first->GetRewardAvailable());
  EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsControllerTest, BannerLifecycle) {
  Start();
  test.log.lines.clear();
  Ads().HideBannerAd();  // never shown: nothing happens, nothing is logged
  EXPECT_TRUE(AdLines().empty());

  Ads().showBannerAd();
  ASSERT_EQ(Banners().size(), 1u);
  const std::shared_ptr<Banner> firstView = Banners()[0];
  // A view is reused only once it has loaded. Until then the loaded flag is false, so another show
  // destroys the waiting view and begins again, leaving one banner instead of two.
  Ads().showBannerAd();  // before the first load finished: a new view
  EXPECT_TRUE(firstView->destroyed());
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_NE(Banners()[0], firstView);
  // The word False is the loaded flag as each call found it, so both calls went on to load.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"I #### Banner : False", "I Loading banner ad.",
                                                 "I #### Banner : False", "I Loading banner ad."}));
  test.StepSeconds(1.1);
  EXPECT_TRUE(Ads().isBannerLoaded);
  EXPECT_TRUE(Logged("I Banner view loaded an ad with response : local banner for local-sample/banner"));
  EXPECT_TRUE(Logged("I Banner view recorded an impression."));
  ASSERT_EQ(Banners().size(), 1u);
  const std::shared_ptr<Banner> loadedView = Banners()[0];
  EXPECT_EQ(loadedView->size(), AdSize::Strip());
  EXPECT_TRUE(loadedView->onScreen());

  Ads().HideBannerAd();
  EXPECT_FALSE(loadedView->visible());
  // Hiding keeps both the view and the flag, and this is what lets the next show bring the same
  // view back without another load.
  EXPECT_TRUE(Ads().isBannerLoaded);
  Ads().showBannerAd();  // re-shows the same view
  EXPECT_EQ(Banners(), std::vector{loadedView});
  EXPECT_TRUE(loadedView->onScreen());

  Ads().showLargeBannerAd();
  Ads().showAdaptiveBannerAd();
  test.StepSeconds(1.1);
  // The views come oldest first, so index 0 is the strip, 1 the large banner and 2 the adaptive
  // one.
  const auto all = Banners();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1]->size(), AdSize::Rectangle());
  EXPECT_EQ(all[2]->size().width, 540);
  EXPECT_TRUE(all[1]->onScreen() && all[2]->onScreen());
  EXPECT_TRUE(Ads().isLargeBannerAdLoaded);
  EXPECT_TRUE(Ads().isAdaptiveBannerAdLoaded);
}

TEST_F(AdsControllerTest, FailedBannerLoadClearsTheFlagAndABadUnitIdIsCaught) {
  Start([](AdsController& ads, LocalAdSdk&) { ads.LargeBannerAdID = ""; });
  // Set after start-up, so the other formats are already held and the banner load is the one that
  // fails.
  sdk->failLoads = true;
  Ads().showBannerAd();
  test.StepSeconds(1.1);
  EXPECT_FALSE(Ads().isBannerLoaded);
  EXPECT_TRUE(Logged("E Banner view failed to load an ad with error : No fill."));
  test.log.lines.clear();
  Ads().showLargeBannerAd();
  // The empty id stops the call before any loading line is written, and the message is logged as
  // information, unlike the failed load above.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"I #### Large Banner : False", "I ### :  Ad unit id is empty."}));
}

// A banner that cannot be shown or hidden is no error of the game: the failure is an information line.
TEST_F(AdsControllerTest, BannerShowAndHideFailuresAreInformationLines) {
  Start();
  Ads().showBannerAd();
  Ads().showAdaptiveBannerAd();
  test.StepSeconds(1.1);
  ASSERT_TRUE(Ads().isBannerLoaded && Ads().isAdaptiveBannerAdLoaded);
  // Destroying the views from outside leaves the controller's loaded flags true, so it goes on
  // using them and each call below runs into a destroyed view.
  for (const auto& view : Banners()) view->Destroy();  // the provider took the views away
  test.log.lines.clear();
  Ads().HideBannerAd();
  Ads().hideAdaptiveBannerAd();
  Ads().showBannerAd();
  // The plain banner's hide has a prefix of its own, while the other two failures share one. The
  // flag still reads True because neither failure resets it.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"I ### hide banner:  The banner view was destroyed.",
                                                 "I ### :  The banner view was destroyed.",
                                                 "I #### Banner : True", "I ### :  The banner view was destroyed."}));
}

TEST_F(AdsControllerTest, TestModeAsksForTestAdsWithTheSampleUnits) {
  Start([](AdsController& ads, LocalAdSdk&) {
    ads.TestMode = true;
    // An id from a real setup together with test mode: the controller has to replace it with the
    // sample unit.
    ads.RewardedAdID = "deployed/rewarded";
  });
  EXPECT_EQ(Ads().RewardedAdID, AdSamples::UnitId(AdFormat::Rewarded));
  Ads().GiveThisReward([] {});
  Ads().ShowRewardedVideoAd();
  EXPECT_EQ(test.Label("SponsorCard/Title"), "Test ad");
}

TEST_F(AdsControllerTest, StorePagesAreOpenedWithAnEncodedQuery) {
  Start([](AdsController& ads, LocalAdSdk&) { ads.storeAddress = "https://store.example.com"; });
  Application::SetIdentifier("com.velloran.tallorder");
  Ads().RateMyGame();
  // The identifier was set after start-up, so it was RateMyGame that copied it here. A name that
  // is already present is kept, as the next call shows.
  EXPECT_EQ(Ads().Android_Package_Name, "com.velloran.tallorder");
  // The space, the ampersand and the equals sign must come out as %20, %26 and %3D; left as they
  // are, the last two would add a query parameter of their own.
  Ads().Android_Package_Name = "odd id&x=1";
  Ads().RateMyGame();
  Ads().More_Apps_Link_Android = "https://example.com/dev?id=Velloran";
  Ads().MoreApps();
  Ads().More_Apps_Link_Android = "file:///etc/passwd";
  Ads().MoreApps();
  // Four calls leave three addresses: the file address is refused and only logged.
  EXPECT_EQ(opener.opened, (std::vector<std::string>{
                               "https://store.example.com/store/apps/details?id=com.velloran.tallorder&hl=en",
                               "https://store.example.com/store/apps/details?id=odd%20id%26x%3D1&hl=en",
                               "https://example.com/dev?id=Velloran"}));
  EXPECT_TRUE(Logged("E could not open the developer page: not an http or https address: \"file:///etc/passwd\""));
}

}  // namespace
