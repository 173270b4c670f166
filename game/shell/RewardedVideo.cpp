// Offering a rewarded video through the ads controller, or the notice that none is there.
#include "game/shell/RewardedVideo.h"

#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/SoundManager.h"

namespace RewardedVideo {
bool Offer(std::weak_ptr<const bool> owner, std::function<void()> reward) {
  AdsController* ads = AdsController::Instance;
  if (!ads || !ads->GetRewardAvailable()) {
    if (Notification::instance) Notification::instance->Warning(noVideoText);
    SoundManager::Instance().Play("Notification");
    return false;
  }
  ads->GiveThisReward([owner = std::move(owner), reward = std::move(reward)] {
    if (owner.lock()) reward();
  });
  ads->ShowRewardedVideoAd();
  return true;
}
}  // namespace RewardedVideo
