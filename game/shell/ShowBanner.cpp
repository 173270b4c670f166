// The adaptive banner switch of a screen.
#include "game/shell/ShowBanner.h"

#include "game/shell/AdsController.h"

void ShowBanner::OnEnable() {
  AdsController* ads = AdsController::Instance;
  if (!ads) return;  // no controller in this run (a scene built without the shell)
  if (isBannerShow)
    ads->showAdaptiveBannerAd();
  else
    ads->hideAdaptiveBannerAd();
}
