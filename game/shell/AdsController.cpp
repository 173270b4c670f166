// The ad formats' load, show and notification handling, the banners and the store pages.
#include "game/shell/AdsController.h"

#include <cassert>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/WebOpener.h"
#include "engine/ads/Banner.h"
#include "engine/ads/FullScreenAd.h"
#include "engine/ads/LocalAdSdk.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Logs.h"

// The texts of one full-screen format.
struct AdFormatTexts {
  const char* name;  // "Rewarded ad", starting the notification lines
  const char* loading;
  // Ends with a separator because the failure's message is appended to it directly.
  const char* loadFailed;
  const char* loaded;
};

namespace {
// These three live as long as the program, which the load callback relies on: LoadFullScreen
// captures the texts by reference and the answer may come much later.
constexpr AdFormatTexts interstitialTexts{
    "Interstitial ad", "Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : "};
constexpr AdFormatTexts rewardedTexts{"Rewarded ad", "Loading the rewarded ad.",
                                                       "Rewarded ad failed to load an ad with error : ",
                                                       "Rewarded ad loaded with response : "};
constexpr AdFormatTexts appOpenTexts{"App open ad", "Loading the app open ad.",
                                                      "app open ad failed to load an ad with error : ",
                                                      "App open ad loaded with response : "};

// Lets go of a held ad. One that has been shown is only forgotten: its card may still be up, and
// destroying it would take the reward and the closed notification with it.
void Release(std::shared_ptr<FullScreenAd>& held) {
  if (held && !held->wasShown()) held->Destroy();
  held = nullptr;
}

// The earnings are printed in micros as they come, not divided into whole units of the currency.
std::string Paid(std::string_view name, const AdEarnings& earnings) {
  return std::string(name) + " paid " + Number::ToText(earnings.micros) + " " + earnings.currency + ".";
}
}  // namespace

AdsController::AdsController(LocalAdSdk& sdk) : sdk(sdk) {}

AdsController::~AdsController() { ForgetInstance(Instance, *this); }

void AdsController::Awake() {
  if (!RegisterInstance(Instance, *this)) {
    // Only the first controller of the run works; this one holds nothing yet.
    duplicate = true;
    // Returning here also skips KeepAcrossLoads, and the flag set above makes OnDestroy leave at
    // once.
    SetEnabled(false);
    return;
  }
  scene().KeepAcrossLoads(gameObject());
}

void AdsController::Start() {
  // The first full-screen loads start from this callback, so they are not requested before the SDK
  // reports that it is initialized.
  sdk.Initialize(WhileAlive([this] { Initialized(); }));
}

void AdsController::OnDestroy() {
  if (duplicate) return;
  // Nobody is left to hear from these ads, the one on screen included.
  for (FullScreenSlot* slot : {&interstitial, &rewarded, &appOpen})
    if (slot->ad) slot->ad->Destroy();
  for (BannerKind* kind : {&standard, &large, &adaptive})
    if (kind->view) kind->view->Destroy();
}

void AdsController::Initialized() {
  const auto resolve = [](BannerAdPos setting, AdPosition& position) {
    // Going through int to an unsigned index turns a negative setting into a huge one, so one
    // comparison rejects both ends. A setting outside the table leaves the position as it was.
    const auto index = static_cast<size_t>(static_cast<int>(setting));
    if (index < positionTable.size()) position = positionTable[index];
  };
  resolve(BannerAdPosition, bannerPosition);
  resolve(LargeBannerAdPosition, largeBannerPosition);
  resolve(AdaptiveBannerAdPosition, adaptiveBannerPosition);
  LoadInterstitialAd();
  LoadRewardBasedVideo();
  LoadAppOpenAd();
  Logs::ShowAdLog("## Mobile Ads Initialized Properly");
}

// In test mode this also overwrites unitId, which is the caller's own field, with the sample id of
// the format. Callers therefore build the request before they hand the id to the SDK.
AdLoadRequest AdsController::BuildRequest(AdFormat format, std::string& unitId) const {
  AdLoadRequest request;
  if (TestMode) {
    request.keywords.emplace_back(AdSamples::testKeyword);
    unitId = AdSamples::UnitId(format);
  }
  return request;
}

// --- Rewarded videos ---------------------------------------------------------------------------

bool AdsController::GetRewardAvailable() const { return rewarded.ad != nullptr; }

// Replaces whatever was registered, so one action is held at a time. It stays registered after it
// has run: register the right action before each rewarded ad is shown.
void AdsController::GiveThisReward(std::function<void()> action) {
  assert(action && "a reward needs an action");
  CallBackEvent.clear();
  CallBackEvent.push_back(std::move(action));
}

void AdsController::ShowRewardedVideoAd() {
  // An ad that is held but cannot be shown is treated like a missing one and replaced by a fresh
  // load.
  if (rewarded.ad && rewarded.ad->CanShow()) {
    rewarded.ad->Show(WhileAlive([this](const AdReward& reward) {
      Logs::ShowAdLog("Rewarded ad rewarded the user. Type: " + reward.type +
                      ", amount: " + Number::ToText(reward.amount) + ".");
      RewardedVideoComplete();
    }));
    return;
  }
  // Only starts the load; the ad is not shown when it arrives, so the caller has to ask again.
  LoadRewardBasedVideo();
  Logs::ShowAdError("Rewarded ad is not ready yet.");
}

void AdsController::RewardedVideoComplete() {
  GiveRewards();
  Logs::ShowAdLog("## Reward Given !!");
}

void AdsController::GiveRewards() {
  // A copy: an action may register the next one.
  const auto actions = CallBackEvent;
  for (const auto& action : actions) action();
}

void AdsController::LoadRewardBasedVideo() {
  // The function passed here runs once the ad has arrived and adds what is special to this format.
  // Closing the ad or failing to open it starts the next load, so the slot is refilled after each
  // use. A failed load is not repeated by itself; the next request to show starts another.
  LoadFullScreen(AdFormat::Rewarded, RewardedAdID, rewarded, rewardedTexts, [this](FullScreenAd& ad) {
    ad.events.onClosed = WhileAlive([this] {
      Logs::ShowAdLog("Rewarded ad full screen content closed.");
      // Holds back app-open ads for a while after this one closes. The failure handler below
      // starts no such pause.
      CanShowAppOpenAgainAfterTime();
      LoadRewardBasedVideo();
    });
    ad.onShowFailed = WhileAlive([this](const AdFailure& failure) {
      Logs::ShowAdError("Rewarded ad failed to open full screen content with error : " + failure.message);
      LoadRewardBasedVideo();
    });
  });
}

// --- Interstitial and app-open ads -------------------------------------------------------------

void AdsController::LoadInterstitialAd() {
  // Follows the same cycle as the rewarded format: closing pauses app-open ads and loads the next,
  // a failed opening only loads the next.
  LoadFullScreen(AdFormat::Interstitial, InterstitialAdID, interstitial, interstitialTexts, [this](FullScreenAd& ad) {
    ad.events.onClosed = WhileAlive([this] {
      Logs::ShowAdLog("Interstitial ad full screen content closed.");
      CanShowAppOpenAgainAfterTime();
      LoadInterstitialAd();
    });
    ad.onShowFailed = WhileAlive([this](const AdFailure& failure) {
      Logs::ShowAdLog("Interstitial ad failed to open full screen content with error : " + failure.message);
      LoadInterstitialAd();
    });
  });
}

void AdsController::showInterstitialAd() {
  // When nothing can be shown, a load is started for a later call and this one shows nothing.
  if (interstitial.ad && interstitial.ad->CanShow()) {
    Logs::ShowAdLog("Showing interstitial ad.");
    interstitial.ad->Show();
    return;
  }
  LoadInterstitialAd();
  Logs::ShowAdError("Interstitial ad is not ready yet.");
}

void AdsController::LoadAppOpenAd() {
  LoadFullScreen(AdFormat::AppOpen, AppOpenAdId, appOpen, appOpenTexts, [this](FullScreenAd& ad) {
    // Counted from the moment the ad arrived, not from the request. With a lifetime of 4 hours, an
    // ad that arrives at 10:00 would be available until just before 14:00.
    _expireTime = GameTime::Now() + std::chrono::hours(appOpenLifetimeHours);
    // Unlike the other two formats, closing an app-open ad starts no pause.
    ad.events.onClosed = WhileAlive([this] {
      LoadAppOpenAd();
      Logs::ShowAdLog("App open ad full screen content closed.");
    });
    ad.onShowFailed = WhileAlive([this](const AdFailure& failure) {
      LoadAppOpenAd();
      Logs::ShowAdError("App open ad failed to open full screen content with error : " + failure.message);
    });
  });
}

// Tests only whether the ad can be shown. Neither the expiry time nor the pause flag is looked at
// here; IsAppOpenAdAvailable is what compares the expiry.
void AdsController::ShowAppOpenAd() {
  if (!appOpen.ad || !appOpen.ad->CanShow()) {
    Logs::ShowAdError("App open ad is not ready yet.");
    return;
  }
  Logs::ShowAdLog("Showing app open ad.");
  appOpen.ad->Show();
}

bool AdsController::IsAppOpenAdAvailable() const {
  // The comparison is strict, so an ad at exactly its expiry time no longer counts as available.
  return appOpen.ad && appOpen.ad->CanShow() && GameTime::Now() < _expireTime;
}

void AdsController::CanShowAppOpenAgainAfterTime() {
  showAppOpenAdNow = false;
  // The controller is passed as a parameter rather than captured. The lambda object is a temporary
  // that is gone once the coroutine is suspended, and captures would go with it, while parameters
  // are kept in the coroutine's own frame.
  StartCoroutine([](AdsController& self) -> Routine {
    co_await WaitForSeconds{appOpenPauseSeconds};
    self.AppOpenAdBoolToTrue();
  }(*this));
}

void AdsController::LoadFullScreen(AdFormat format, std::string& unitId, FullScreenSlot& slot,
                                   const AdFormatTexts& texts, std::function<void(FullScreenAd&)> subscribe) {
  // Empties the slot before asking, so until the answer comes the show methods find no ad in it.
  Release(slot.ad);
  // Numbers the requests of this slot so that a late answer can be told apart. If request 1 is
  // still open when request 2 starts, the answer to 1 finds 2 here and is dropped, even when it
  // carries an ad.
  const uint64_t number = ++slot.latestRequest;
  Logs::ShowAdLog(texts.loading);
  // Must come before the Load below, because it may replace unitId.
  const AdLoadRequest request = BuildRequest(format, unitId);
  // The callback holds the slot and the texts by reference, so a caller must pass a slot that
  // belongs to the controller and texts that outlive the request, not locals.
  sdk.Load(format, unitId, request,
           WhileAlive([this, &slot, number, &texts, subscribe = std::move(subscribe)](
                          const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdFailure>& failure) {
             if (number != slot.latestRequest) return;  // a later load replaced this request
             // An ad that comes together with a failure is not kept. An answer with neither is
             // logged with a text of its own.
             if (!ad || failure) {
               Logs::ShowAdError(std::string(texts.loadFailed) + (failure ? failure->message : "no ad was returned"));
               return;
             }
             Logs::ShowAdLog(texts.loaded + ad->description());
             slot.ad = ad;
             // Sets the paid, impression, clicked and opened handlers. Handlers are assigned, so a
             // format's own function, run next, would replace any of these it set again; the
             // present ones set only closed and show-failed.
             SubscribeCommon(*ad, texts.name);
             subscribe(*ad);
           }));
}

void AdsController::SubscribeCommon(FullScreenAd& ad, std::string_view name) {
  // The handlers outlive this call, so each captures its own copy of the name instead of the view.
  const std::string prefix(name);
  ad.events.onPaid = WhileAlive([prefix](const AdEarnings& earnings) { Logs::ShowAdLog(Paid(prefix, earnings)); });
  ad.events.onImpression = WhileAlive([prefix] { Logs::ShowAdLog(prefix + " recorded an impression."); });
  ad.events.onClicked = WhileAlive([prefix] { Logs::ShowAdLog(prefix + " was clicked."); });
  ad.events.onOpened = WhileAlive([prefix] { Logs::ShowAdLog(prefix + " full screen content opened."); });
}

// --- Banners -----------------------------------------------------------------------------------

void AdsController::showBannerAd() { ShowBanner(standard, AdSize::Strip()); }
void AdsController::showLargeBannerAd() { ShowBanner(large, AdSize::Rectangle()); }
void AdsController::showAdaptiveBannerAd() {
  // The last argument is true for a screen at least as high as wide, so a square one counts as
  // upright.
  ShowBanner(adaptive, AdSize::StripForWidth(Screen::width(), Screen::height() >= Screen::width()));
}
void AdsController::HideBannerAd() { HideBanner(standard); }
void AdsController::hideLargeBannerAd() { HideBanner(large); }
void AdsController::hideAdaptiveBannerAd() { HideBanner(adaptive); }

void AdsController::ShowBanner(BannerKind& kind, AdSize size) {
  try {
    if (kind.firstLine) Logs::ShowAdLog(std::string(kind.firstLine) + (kind.loaded ? "True" : "False"));
    // Until a load has succeeded, each call throws the old view away and asks again with a new
    // one. After that the same view is reused and no request is made.
    if (!kind.loaded) {
      if (kind.view) kind.view->Destroy();
      kind.view = nullptr;
      // Comes before CreateBanner, which needs the unit id that test mode may have put in place.
      const AdLoadRequest request = BuildRequest(AdFormat::Banner, kind.unitId);
      kind.view = sdk.CreateBanner(kind.unitId, size, kind.position);
      kind.view->Load(request);
      if (kind.loadLine) Logs::ShowAdLog(kind.loadLine);
      SubscribeBanner(kind);
    } else if (kind.view) {
      kind.view->Hide();
      kind.view->Show();
    }
  } catch (const std::exception& failure) {
    Logs::ShowAdLog(std::string("### :  ") + failure.what());
  }
}

// Keeps the view and its loaded flag, so the next ShowBanner brings the same banner back without a
// new request.
void AdsController::HideBanner(BannerKind& kind) {
  try {
    if (kind.view) kind.view->Hide();
  } catch (const std::exception& failure) {
    Logs::ShowAdLog(kind.hideFailure + std::string(failure.what()));
  }
}

void AdsController::SubscribeBanner(BannerKind& kind) {
  Banner& view = *kind.view;
  // The handlers change the kind's own flag through this reference, which is how ShowBanner learns
  // whether to reuse the view. The kind must therefore outlive its view.
  bool& loaded = kind.loaded;
  view.onLoaded = WhileAlive([&loaded, &view] {
    loaded = true;
    Logs::ShowAdLog("Banner view loaded an ad with response : " + view.description());
  });
  view.onLoadFailed = WhileAlive([&loaded](const AdFailure& failure) {
    // A failure after an earlier success clears the flag too, so the next ShowBanner replaces the
    // view.
    loaded = false;
    Logs::ShowAdError("Banner view failed to load an ad with error : " + failure.message);
  });
  view.events.onPaid = WhileAlive([](const AdEarnings& earnings) { Logs::ShowAdLog(Paid("Banner view", earnings)); });
  view.events.onImpression = WhileAlive([] { Logs::ShowAdLog("Banner view recorded an impression."); });
  view.events.onClicked = WhileAlive([] { Logs::ShowAdLog("Banner view was clicked."); });
  view.events.onOpened = WhileAlive([] { Logs::ShowAdLog("Banner view full screen content opened."); });
  view.events.onClosed = WhileAlive([] { Logs::ShowAdLog("Banner view full screen content closed."); });
}

// --- Store pages -------------------------------------------------------------------------------

void AdsController::RateMyGame() {
  // A package name set beforehand wins; otherwise the running application's identifier is filled
  // in and kept for later calls.
  if (Android_Package_Name.empty()) Android_Package_Name = Application::identifier();
  // The name is encoded so that its characters cannot break up the query.
  const std::string address = storeAddress + "/store/apps/details?id=" + Web::PercentEncode(Android_Package_Name) +
                              "&hl=" + Web::PercentEncode("en");
  if (const WebOpenResult result = Web::Open(address); !result.opened)
    Logs::ShowAdError("could not open the store page: " + result.error);
}

void AdsController::MoreApps() {
  // The setting is opened as it stands, with nothing added or encoded; a failure is only logged.
  if (const WebOpenResult result = Web::Open(More_Apps_Link_Android); !result.opened)
    Logs::ShowAdError("could not open the developer page: " + result.error);
}
