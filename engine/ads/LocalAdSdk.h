// The advertising provider of this build: a component that serves sponsor cards instead of network
// ads. Loads succeed after `loadSeconds` (or all fail while `failLoads` is set); a full-screen ad
// shows as a SponsorCard object over the scene with a countdown; a banner shows as its BannerView
// object. Both stay over the rest of the scene (the card over the banners). Every result is delivered from this component's Update, on the frame loop, measured in real
// frame time. Put it on a root object that survives scene loads, beside whatever uses it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/Banner.h"
#include "engine/ads/FullScreenAd.h"

class SponsorCard;

class LocalAdSdk : public Component {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdFailure> error)>;

  static constexpr const char* noFillMessage = "No fill.";
  static constexpr const char* emptyUnitMessage = "Ad unit id is empty.";

  bool failLoads = false;          // every load fails with noFillMessage
  float initializeSeconds = 0.1f;  // until Initialize reports
  float loadSeconds = 1.0f;        // until a load reports
  float cardSeconds = 5.0f;        // countdown of a sponsor card

  ~LocalAdSdk() override;

  void Initialize(std::function<void()> onInitialized);
  // Asks for a full-screen ad of `format`; `done` gets the ad or the error.
  void Load(AdFormat format, std::string unitId, const AdLoadRequest& request, LoadCallback done);
  // A banner view, with its object in the scene; throws std::invalid_argument for an empty unit id or
  // a size that is not positive.
  std::shared_ptr<Banner> CreateBanner(std::string unitId, AdSize size, AdPosition position);

  // The card on screen, if any.
  SponsorCard* card() const { return showing; }
  bool initialized() const { return ready; }

 protected:
  void Update() override;

 private:
  friend class FullScreenAd;
  friend class Banner;
  friend class SponsorCard;

  struct Delivery {
    float remaining;
    std::function<void()> deliver;
  };
  void After(float seconds, std::function<void()> deliver);
  void LoadBanner(const std::shared_ptr<Banner>& view);
  void ShowCard(std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onReward);
  void CardGone(SponsorCard& card);
  // Moves the banners' objects, then the card, to the end of the draw order when something was built
  // over them.
  void KeepOnTop();

  std::vector<Delivery> deliveries;
  std::vector<std::weak_ptr<FullScreenAd>> handedOutAds;
  std::vector<std::weak_ptr<Banner>> handedOutBanners;
  SponsorCard* showing = nullptr;
  bool ready = false;
};
