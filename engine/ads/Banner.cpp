// A banner's load, visibility and notifications.
#include "engine/ads/Banner.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/LocalAdSdk.h"

// Turns load results and show, hide and destroy calls into a few flags, then has the scene object
// follow them. Load passes the request to the provider, which later calls LoadFinished; the
// impression is counted from there or from Show, whichever first finds the banner on screen.
// Destroy is final: later Load, Show and Hide calls throw, and a late load result is ignored.
Banner::Banner(LocalAdSdk& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk(&sdk), unit(std::move(unitId)), bannerSize(size), place(position) {
  if (unit.empty()) throw std::invalid_argument("Ad unit id is empty.");
  if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("Banner size must be positive.");
}

Banner::~Banner() {
  // The view's weak pointer to this banner has already expired here, so its OnDestroy does not
  // write back into it.
  if (view) view->scene().Destroy(view->gameObject());
}

void Banner::RefreshView() {
  if (!view) return;
  if (gone)
    view->scene().Destroy(view->gameObject());
  else
    view->Refresh(*this);
}

std::string Banner::description() const {
  return std::string("local banner for ") + unit + (test ? " (test ad)" : "");
}

void Banner::Load(const AdLoadRequest& request) {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  if (!sdk) throw std::logic_error("The ad provider is gone.");
  test = request.HasKeyword(AdSamples::testKeyword);
  impressionCounted = false;
  RefreshView();
  sdk->LoadBanner(shared_from_this());
}

void Banner::LoadFinished(bool succeeded, const std::string& error) {
  if (gone) return;
  // A failed reload also clears an ad loaded earlier, which takes the banner off the screen.
  hasAd = succeeded;
  RefreshView();
  if (!succeeded) {
    Notify(onLoadFailed, AdFailure{error});
    return;
  }
  Notify(onLoaded);
  CountImpression();
}

void Banner::Show() {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  shown = true;
  RefreshView();
  CountImpression();
}

void Banner::Hide() {
  if (gone) throw std::logic_error("The banner view was destroyed.");
  shown = false;
  RefreshView();
}

void Banner::Destroy() {
  gone = true;
  RefreshView();
  // Notify runs a copy of the handler, so a handler may itself call Destroy.
  onLoaded = nullptr;
  onLoadFailed = nullptr;
  events.Clear();
}

void Banner::Click() {
  if (!onScreen()) return;
  Notify(events.onClicked);
  // The local provider has no landing page: the full-screen content opens and closes at once.
  Notify(events.onOpened);
  Notify(events.onClosed);
}

void Banner::CountImpression() {
  if (impressionCounted || !onScreen()) return;
  // Set before notifying, so a handler that calls Show does not count the impression twice.
  impressionCounted = true;
  Notify(events.onImpression);
  Notify(events.onPaid, AdEarnings{0, "USD"});
}
