// The full-screen card of a shown ad: a title, a countdown and a close button over the whole scene.
// When the countdown runs out a rewarded video pays its reward and every card closes itself;
// closing it earlier pays nothing. Tapping the card's body counts as a click. The object tree, for the
// front end and for tests:
//   SponsorCard            full-screen Image that blocks taps to everything under it
//   SponsorCard/Title      "Sponsored" ("Test ad" for test requests)
//   SponsorCard/Countdown  "Reward in 5" for a rewarded video, else "Closes in 5"
//   SponsorCard/Body       Button: click
//   SponsorCard/Close      Button: close now
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/ads/AdTypes.h"

class FullScreenAd;
class LocalAdSdk;
class Scene;
class Text;

class SponsorCard : public Component {
 public:
  static constexpr const char* objectName = "SponsorCard";
  static constexpr const char* rewardType = "Reward";

  // Builds the card as the last root of `scene` (drawn on top of everything).
  static SponsorCard& Build(Scene& scene, LocalAdSdk& sdk, std::shared_ptr<FullScreenAd> ad,
                            std::function<void(const AdReward&)> onReward, float seconds);

  SponsorCard(LocalAdSdk& sdk, std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onReward,
              float seconds, Text& countdown);

  float remaining() const { return secondsLeft; }
  // The close button: ends the card without a reward.
  void Close() { Finish(false); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class LocalAdSdk;
  void ShowCountdown();
  void Finish(bool watched);

  LocalAdSdk* sdk;  // nullptr once the provider is gone
  std::shared_ptr<FullScreenAd> ad;
  std::function<void(const AdReward&)> onReward;
  float secondsLeft;
  Text& countdown;
  bool finished = false;
};
