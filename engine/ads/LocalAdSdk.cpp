// Timed delivery of the local provider's results, and the bookkeeping of what it handed out.
#include "engine/ads/LocalAdSdk.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/SponsorCard.h"

namespace {
// Absorbs the float rounding of decimal frame deltas (sixty frames of 1/60 s add up to just under 1).
constexpr float dueAllowance = 1e-5f;
}  // namespace

// Queues each result with a countdown and delivers it from Update once the time has run out. Ads
// and banners are remembered through weak pointers, so the callers own them and the provider only
// cuts their link back to itself when it goes. One card at most is tracked as showing; it is set
// when built and cleared by the card as it ends.
LocalAdSdk::~LocalAdSdk() {
  for (const auto& weak : handedOutAds)
    if (const auto ad = weak.lock()) ad->sdk = nullptr;
  for (const auto& weak : handedOutBanners)
    if (const auto view = weak.lock()) view->sdk = nullptr;
  if (showing) showing->sdk = nullptr;
}

void LocalAdSdk::Initialize(std::function<void()> onInitialized) {
  After(initializeSeconds, [this, onInitialized = std::move(onInitialized)] {
    ready = true;
    if (onInitialized) onInitialized();
  });
}

void LocalAdSdk::Load(AdFormat format, std::string unitId, const AdLoadRequest& request, LoadCallback done) {
  // The test flag is fixed when the request is made, while `failLoads` is read only when the
  // result is due.
  const bool test = request.HasKeyword(AdSamples::testKeyword);
  After(loadSeconds, [this, format, unitId = std::move(unitId), test, done = std::move(done)] {
    if (unitId.empty()) return done(nullptr, AdFailure{emptyUnitMessage});
    if (failLoads) return done(nullptr, AdFailure{noFillMessage});
    auto ad = std::make_shared<FullScreenAd>(*this, format, unitId, test);
    std::erase_if(handedOutAds, [](const auto& weak) { return weak.expired(); });
    handedOutAds.push_back(ad);
    done(std::move(ad), std::nullopt);
  });
}

std::shared_ptr<Banner> LocalAdSdk::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
  auto view = std::make_shared<Banner>(*this, std::move(unitId), size, position);
  std::erase_if(handedOutBanners, [](const auto& weak) { return weak.expired(); });
  handedOutBanners.push_back(view);
  // Build needs a shared pointer to the banner, so the view is attached here and not in the
  // constructor.
  view->view = &BannerView::Build(scene(), view);
  return view;
}

void LocalAdSdk::KeepOnTop() {
  std::vector<GameObject*> top;
  for (const auto& weak : handedOutBanners)
    if (const auto view = weak.lock(); view && view->view && !view->view->gameObject().destroyRequested())
      top.push_back(&view->view->gameObject());
  if (showing) top.push_back(&showing->gameObject());
  Scene& own = scene();
  const size_t roots = own.rootCount();
  bool inPlace = top.size() <= roots;
  // Compares the last roots with the wanted order: with 10 roots, two banners and a card, roots 7,
  // 8 and 9 must be those three.
  for (size_t i = 0; inPlace && i < top.size(); ++i) inPlace = &own.GetRoot(roots - top.size() + i) == top[i];
  if (inPlace) return;
  // Moving each to the end in turn leaves them in list order, the card last.
  for (GameObject* object : top) object->SetAsLastSibling();
}

void LocalAdSdk::LoadBanner(const std::shared_ptr<Banner>& view) {
  // Held weakly, so a pending load does not keep a banner alive that its owner has released.
  After(loadSeconds, [this, weak = std::weak_ptr<Banner>(view)] {
    if (const auto live = weak.lock()) live->LoadFinished(!failLoads, noFillMessage);
  });
}

void LocalAdSdk::ShowCard(std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onReward) {
  showing = &SponsorCard::Build(scene(), *this, std::move(ad), std::move(onReward), cardSeconds);
}

void LocalAdSdk::CardGone(SponsorCard& card) {
  // A card that reports late must not clear a newer one.
  if (showing == &card) showing = nullptr;
}

void LocalAdSdk::After(float seconds, std::function<void()> deliver) {
  deliveries.push_back({seconds, std::move(deliver)});
}

void LocalAdSdk::Update() {
  KeepOnTop();
  const float delta = Time::unscaledDeltaTime();
  // Due callbacks are moved out first, since running one may call After and grow `deliveries`
  // during the loop.
  std::vector<std::function<void()>> due;
  for (auto& delivery : deliveries) {
    delivery.remaining -= delta;
    if (delivery.remaining <= dueAllowance) due.push_back(std::move(delivery.deliver));
  }
  // Must use the same limit as the loop above, or an entry whose callback was moved out would stay
  // queued.
  std::erase_if(deliveries, [](const Delivery& delivery) { return delivery.remaining <= dueAllowance; });
  // What a delivery asks for in turn waits for a later frame.
  for (auto& deliver : due) deliver();
}
