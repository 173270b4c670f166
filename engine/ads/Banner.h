// A banner of the local provider: a strip at a screen position that loads after the provider's delay
// and then shows while it is visible. It is drawn and tapped as its BannerView object in the scene,
// which follows its state and goes with it. Notifications arrive on the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdEvents.h"
#include "engine/ads/AdTypes.h"

class BannerView;
class LocalAdSdk;

class Banner : public std::enable_shared_from_this<Banner> {
 public:
  // Made by LocalAdSdk::CreateBanner.
  Banner(LocalAdSdk& sdk, std::string unitId, AdSize size, AdPosition position);
  // Takes its view out of the scene.
  ~Banner();
  Banner(const Banner&) = delete;
  Banner& operator=(const Banner&) = delete;

  const std::string& unitId() const { return unit; }
  AdSize size() const { return bannerSize; }
  AdPosition position() const { return place; }
  bool loaded() const { return hasAd; }
  bool visible() const { return shown; }
  bool testAd() const { return test; }
  bool destroyed() const { return gone; }
  // On screen: loaded, visible and not destroyed.
  bool onScreen() const { return hasAd && shown && !gone; }

  // Asks for an ad; the result comes after the provider's load delay.
  void Load(const AdLoadRequest& request);
  void Show();
  void Hide();
  // Takes the view off the screen (and out of the scene) for good and drops every handler.
  void Destroy();
  // The player tapped the banner.
  void Click();

  std::function<void()> onLoaded;
  std::function<void(const AdFailure&)> onLoadFailed;
  AdEvents events;

  // What was served, for the log.
  std::string description() const;

 private:
  friend class LocalAdSdk;
  friend class BannerView;
  void LoadFinished(bool succeeded, const std::string& error);
  // Records the impression the first time the loaded ad is on screen.
  void CountImpression();
  // Brings the view up to date after a change of state.
  void RefreshView();
  template <class F, class... A>
  void Notify(const F& handler, const A&... args) {
    const auto keep = shared_from_this();
    if (F call = handler) call(args...);
  }

  LocalAdSdk* sdk;  // nullptr once the provider is gone
  BannerView* view = nullptr;  // its object in the scene; nullptr once that is gone
  std::string unit;
  AdSize bannerSize;
  AdPosition place;
  bool hasAd = false;
  bool shown = true;  // a new view shows as soon as it has loaded
  bool test = false;
  bool gone = false;
  bool impressionCounted = false;
};
