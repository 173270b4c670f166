// A loaded full-screen ad (interstitial, rewarded video or app-open) of the local provider. It can
// be shown once, as a sponsor card over the scene; its notifications arrive on the frame loop, from
// inside Show() (opened, impression, paid, or failed to open) and from the card (reward earned,
// clicked, closed). Destroy() drops every handler, so an owner that goes away hears nothing more.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdEvents.h"
#include "engine/ads/AdTypes.h"

class LocalAdSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  // Made by LocalAdSdk when a load succeeds.
  FullScreenAd(LocalAdSdk& sdk, AdFormat format, std::string unitId, bool testAd);

  AdFormat format() const { return adFormat; }
  const std::string& unitId() const { return unit; }
  bool testAd() const { return test; }
  std::string description() const;  // what was served, for the log

  // Loaded, not shown yet, not destroyed, and the provider still there.
  bool CanShow() const;
  // Show() put its card up (it may still be on screen, or closed since).
  bool wasShown() const { return shown; }
  // Shows the card; a rewarded video calls `onReward` when it has been watched to the end.
  void Show(std::function<void(const AdReward&)> onReward = {});
  void Destroy();

  AdEvents events;
  std::function<void(const AdFailure&)> onShowFailed;  // Show() could not put the card up

 private:
  friend class LocalAdSdk;
  friend class SponsorCard;
  // Calls a handler if it is set; the ad stays alive through it even if its owner lets go.
  // The handler is copied first: it may destroy the ad, which clears it.
  template <class F, class... A>
  void Notify(const F& handler, const A&... args) {
    const auto keep = shared_from_this();
    if (F call = handler) call(args...);
  }

  LocalAdSdk* sdk;  // nullptr once the provider is gone
  AdFormat adFormat;
  std::string unit;
  bool test;
  bool shown = false;
  bool destroyed = false;
};
