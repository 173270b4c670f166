// Showing a full-screen ad once, and its notifications.
#include "engine/ads/FullScreenAd.h"

#include <utility>

#include "engine/ads/LocalAdSdk.h"

// Lets a loaded ad go on screen once: Show either reports one reason for refusing or has the
// provider build the card, then sends the opening notifications. Click, reward and closing come
// later from the card.
FullScreenAd::FullScreenAd(LocalAdSdk& sdk, AdFormat format, std::string unitId, bool testAd)
    : sdk(&sdk), adFormat(format), unit(std::move(unitId)), test(testAd) {}

std::string FullScreenAd::description() const {
  return std::string("local sponsor card for ") + unit + (test ? " (test ad)" : "");
}

bool FullScreenAd::CanShow() const { return sdk && !shown && !destroyed; }

void FullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
  const auto keep = shared_from_this();
  // The order matters: the provider pointer is tested first because the last test calls through
  // it.
  const char* problem = !sdk       ? "The ad provider is gone."
                        : destroyed ? "The ad was destroyed."
                        : shown     ? "The ad has already been shown."
                        : sdk->card() ? "Another ad is already showing."
                                      : nullptr;
  if (problem) {
    Notify(onShowFailed, AdFailure{problem});
    return;
  }
  // Set before any handler runs, so a nested Show is refused.
  shown = true;
  sdk->ShowCard(keep, std::move(onReward));
  Notify(events.onOpened);
  Notify(events.onImpression);
  Notify(events.onPaid, AdEarnings{0, "USD"});
}

void FullScreenAd::Destroy() {
  destroyed = true;
  events.Clear();
  onShowFailed = nullptr;
}
