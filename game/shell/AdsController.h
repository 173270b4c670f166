// The one component that talks to the advertising provider. It keeps one interstitial, one rewarded
// video and one app-open ad loaded (a fresh one after each use), shows and hides three banners, runs
// the reward action a caller registered when a rewarded video pays out, and opens two store pages.
// It tells the player nothing: every result goes to the ad log, and callers decide what is shown.
//
// Rewarded videos, as callers use them:
//   if (!AdsController::Instance->GetRewardAvailable()) { notice "No available video at the moment." }
//   else { GiveThisReward(action); ShowRewardedVideoAd(); }
// `action` runs once per video watched to the end, never for one closed early or not ready, and
// stays registered until the next GiveThisReward.
//
// The first controller created lives for the whole run (its root object is kept across scene
// loads); one created while it lives destroys its own object at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/ads/AdTypes.h"

class Banner;
class FullScreenAd;
struct AdFormatTexts;
class LocalAdSdk;

// Where a banner goes, as the scene stores it.
enum class BannerAdPos { Bottom = 0, BottomLeft = 1, BottomRight = 2, Center = 3, Top = 4, TopLeft = 5, TopRight = 6 };
using AdaptiveBannerAdPos = BannerAdPos;
using LargeBannerAdPos = BannerAdPos;

class AdsController : public Component {
 public:
  static inline AdsController* Instance = nullptr;
  // The provider's position for each BannerAdPos, indexed by its number.
  static constexpr std::array<AdPosition, 7> positionTable = {
      AdPosition::Bottom, AdPosition::BottomLeft, AdPosition::BottomRight, AdPosition::Center,
      AdPosition::Top,    AdPosition::TopLeft,    AdPosition::TopRight};
  static constexpr int appOpenLifetimeHours = 4;
  static constexpr float appOpenPauseSeconds = 2.0f;

  // The provider must outlive the controller: put both on the same root object.
  explicit AdsController(LocalAdSdk& sdk);
  ~AdsController() override;

  // --- Settings (the unit ids default to the provider's samples; the three banners share one).
  bool TestMode = false;
  std::string BannerAdID{AdSamples::UnitId(AdFormat::Banner)};
  std::string AdaptiveBannerAdID{AdSamples::UnitId(AdFormat::Banner)};
  std::string LargeBannerAdID{AdSamples::UnitId(AdFormat::Banner)};
  std::string InterstitialAdID{AdSamples::UnitId(AdFormat::Interstitial)};
  std::string RewardedAdID{AdSamples::UnitId(AdFormat::Rewarded)};
  std::string AppOpenAdId{AdSamples::UnitId(AdFormat::AppOpen)};
  BannerAdPos BannerAdPosition = BannerAdPos::Bottom;
  AdaptiveBannerAdPos AdaptiveBannerAdPosition = AdaptiveBannerAdPos::Bottom;
  LargeBannerAdPos LargeBannerAdPosition = LargeBannerAdPos::Bottom;
  std::string Android_Package_Name;  // empty: the running app's identifier
  std::string More_Apps_Link_Android;
  std::string storeAddress;  // the app store whose details page RateMyGame opens (set by the scene)
  std::vector<std::function<void()>> CallBackEvent;

  // --- Run-time state.
  bool isBannerLoaded = false;
  bool isLargeBannerAdLoaded = false;
  bool isAdaptiveBannerAdLoaded = false;
  AdPosition bannerPosition = AdPosition::Top;  // resolved when the provider is ready
  AdPosition largeBannerPosition = AdPosition::Top;
  AdPosition adaptiveBannerPosition = AdPosition::Top;
  LocalTime _expireTime{};
  bool showAppOpenAdNow = true;

  // --- Rewarded videos.
  bool GetRewardAvailable() const;
  void GiveThisReward(std::function<void()> action);
  void ShowRewardedVideoAd();
  void RewardedVideoComplete();
  void GiveRewards();
  void LoadRewardBasedVideo();

  // --- Banners.
  void showBannerAd();
  void showLargeBannerAd();
  void showAdaptiveBannerAd();
  void HideBannerAd();
  void hideLargeBannerAd();
  void hideAdaptiveBannerAd();

  // --- Interstitial and app-open ads.
  void LoadInterstitialAd();
  void showInterstitialAd();
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void CanShowAppOpenAgainAfterTime();
  void AppOpenAdBoolToTrue() { showAppOpenAdNow = true; }

  // --- Store pages.
  void RateMyGame();
  void MoreApps();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One banner kind: its view, flag, resolved position, unit id and log texts.
  struct BannerKind {
    std::shared_ptr<Banner> view;
    bool& loaded;
    AdPosition& position;
    std::string& unitId;
    const char* firstLine;  // nullptr: none
    const char* loadLine;   // nullptr: none
    const char* hideFailure;
  };
  // One full-screen format: the ad held and the number of its latest load request. The provider
  // cannot call a request off, so the result of one that a later load replaced is ignored: it must
  // not take the place of a newer ad, nor of the one on screen.
  struct FullScreenSlot {
    std::shared_ptr<FullScreenAd> ad;
    uint64_t latestRequest = 0;
  };

  void Initialized();
  AdLoadRequest BuildRequest(AdFormat format, std::string& unitId) const;
  void ShowBanner(BannerKind& kind, AdSize size);
  void HideBanner(BannerKind& kind);
  void SubscribeBanner(BannerKind& kind);
  // Lets go of the held ad, logs, asks for a new one and, when it comes, holds it and calls
  // `subscribe`.
  void LoadFullScreen(AdFormat format, std::string& unitId, FullScreenSlot& slot, const AdFormatTexts& texts,
                      std::function<void(FullScreenAd&)> subscribe);
  // The paid, impression, clicked and opened lines every format logs the same way.
  void SubscribeCommon(FullScreenAd& ad, std::string_view name);
  // `call` wrapped so it does nothing once this controller is gone.
  template <class F>
  auto WhileAlive(F call) {
    return [alive = std::weak_ptr<const bool>(life), call = std::move(call)](const auto&... args) mutable {
      if (alive.lock()) call(args...);
    };
  }

  LocalAdSdk& sdk;
  bool duplicate = false;
  FullScreenSlot interstitial;
  FullScreenSlot rewarded;
  FullScreenSlot appOpen;
  BannerKind standard{nullptr, isBannerLoaded, bannerPosition, BannerAdID, "#### Banner : ", "Loading banner ad.",
                      "### hide banner:  "};
  BannerKind large{nullptr, isLargeBannerAdLoaded, largeBannerPosition, LargeBannerAdID, "#### Large Banner : ",
                   nullptr, "### :  "};
  BannerKind adaptive{nullptr, isAdaptiveBannerAdLoaded, adaptiveBannerPosition, AdaptiveBannerAdID, nullptr,
                      nullptr, "### :  "};
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
