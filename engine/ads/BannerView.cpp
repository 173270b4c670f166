// A banner's load, visibility and notifications.
#include "engine/ads/BannerView.h"

#include <stdexcept>
#include <utility>

#include "engine/ads/LocalAdSdk.h"

BannerView::BannerView(LocalAdSdk& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk(&sdk), unit(std::move(unitId)), bannerSize(size), place(position) {
  if (unit.empty()) throw std::invalid_argument("Ad unit id is empty.");
  if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("Banner size must be positive.");
}

std::string BannerView::responseInfo() const {
  return std::string("local banner for ") + unit + (test ? " (test ad)" : "");
}

void BannerView::LoadAd(const AdRequest& request) {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  if (!sdk) throw std::logic_error("The ad provider is gone.");
  test = request.HasKeyword(AdSamples::testKeyword);
  impressionCounted = false;
  sdk->LoadBanner(shared_from_this());
}

void BannerView::LoadFinished(bool succeeded, const std::string& error) {
  if (gone) return;
  hasAd = succeeded;
  if (!succeeded) {
    Notify(OnBannerAdLoadFailed, AdError{error});
    return;
  }
  Notify(OnBannerAdLoaded);
  CountImpression();
}

void BannerView::Show() {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  shown = true;
  CountImpression();
}

void BannerView::Hide() {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  shown = false;
}

void BannerView::Destroy() {
  gone = true;
  OnBannerAdLoaded = nullptr;
  OnBannerAdLoadFailed = nullptr;
  OnAdPaid = nullptr;
  OnAdImpressionRecorded = nullptr;
  OnAdClicked = nullptr;
  OnAdFullScreenContentOpened = nullptr;
  OnAdFullScreenContentClosed = nullptr;
}

void BannerView::Click() {
  if (!onScreen()) return;
  Notify(OnAdClicked);
  // The local provider has no landing page: the full-screen content opens and closes at once.
  Notify(OnAdFullScreenContentOpened);
  Notify(OnAdFullScreenContentClosed);
}

void BannerView::CountImpression() {
  if (impressionCounted || !onScreen()) return;
  impressionCounted = true;
  Notify(OnAdImpressionRecorded);
  Notify(OnAdPaid, AdValue{0, "USD"});
}
