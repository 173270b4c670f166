// The sponsor card's objects, countdown and ending.
#include "engine/ads/SponsorCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ads/FullScreenAd.h"
#include "engine/ads/LocalAdSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Builds the card's object tree, counts down in real frame time and ends the card exactly once.
// The countdown, the close button and the removal of the object can each end it, and `finished`
// lets only the first of them send the closing notification. The card holds a shared pointer to
// its ad, so the ad lives at least as long as the card.
SponsorCard& SponsorCard::Build(Scene& scene, LocalAdSdk& sdk, std::shared_ptr<FullScreenAd> ad,
                                std::function<void(const AdReward&)> onReward, float seconds) {
  GameObject& root = scene.CreateObject(objectName);
  root.AddComponent<RectTransform>().FillParent();
  Image& backdrop = root.AddComponent<Image>("sponsor_card");
  backdrop.color = {0.08f, 0.10f, 0.16f, 0.96f};
  backdrop.blocksInput = true;  // a full-screen ad: nothing under it can be tapped

  GameObject& body = scene.CreateObject("Body", &root);
  body.AddComponent<RectTransform>().sizeDelta = {440.0f, 440.0f};
  body.AddComponent<Image>("sponsor_body");
  Button& click = body.AddComponent<Button>();

  Text::AddLabel(root, "Title", ad->testAd() ? "Test ad" : "Sponsored", {0.0f, 300.0f, 0.0f}, 40.0f);
  Text& countdown = Text::AddLabel(root, "Countdown", "", {0.0f, -300.0f, 0.0f}, 32.0f);

  GameObject& closeObject = scene.CreateObject("Close", &root);
  closeObject.localPosition = {220.0f, 430.0f, 0.0f};
  closeObject.AddComponent<RectTransform>().sizeDelta = {80.0f, 80.0f};
  closeObject.AddComponent<Image>("close");
  Button& close = closeObject.AddComponent<Button>();

  SponsorCard& card = root.AddComponent<SponsorCard>(sdk, std::move(ad), std::move(onReward), seconds, countdown);
  // The listeners capture the card by reference, so they are added only after it exists; the
  // buttons belong to the same object tree.
  click.AddListener([&card] { card.ad->Notify(card.ad->events.onClicked); });
  close.AddListener([&card] { card.Close(); });
  return card;
}

SponsorCard::SponsorCard(LocalAdSdk& sdk, std::shared_ptr<FullScreenAd> ad,
                         std::function<void(const AdReward&)> onReward, float seconds, Text& countdown)
    : sdk(&sdk), ad(std::move(ad)), onReward(std::move(onReward)), secondsLeft(seconds), countdown(countdown) {
  ShowCountdown();
}

void SponsorCard::ShowCountdown() {
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; zero appears only when no time is
  // left.
  const auto whole = static_cast<int64_t>(std::ceil(std::max(secondsLeft, 0.0f)));
  countdown.SetText((ad->format() == AdFormat::Rewarded ? "Reward in " : "Closes in ") + Number::ToText(whole));
}

void SponsorCard::Update() {
  if (finished) return;
  secondsLeft -= Time::unscaledDeltaTime();
  // The small allowance absorbs float rounding, which could otherwise cost one more frame.
  if (secondsLeft <= 1e-5f) {
    secondsLeft = 0.0f;
    Finish(true);
    return;
  }
  ShowCountdown();
}

void SponsorCard::Finish(bool watched) {
  if (finished) return;
  // Set before the handlers run, so a handler that closes the card again, or the later OnDestroy,
  // does nothing more.
  finished = true;
  // The provider forgets the card before the handlers run, so a reward or closing handler can
  // already show another ad.
  if (sdk) sdk->CardGone(*this);
  const auto keep = ad;
  // A destroyed ad's owner is gone: its reward has nobody to go to.
  if (watched && ad->format() == AdFormat::Rewarded && onReward && !ad->destroyed)
    onReward(AdReward{rewardType, 1.0});
  ad->Notify(ad->events.onClosed);
  scene().Destroy(gameObject());
}

void SponsorCard::OnDestroy() {
  // Also reached after Finish; the repeated call is harmless because CardGone clears only a
  // matching card.
  if (sdk) sdk->CardGone(*this);
  if (finished) return;
  // Taken down with its scene before the end: closed without a reward.
  finished = true;
  ad->Notify(ad->events.onClosed);
}
