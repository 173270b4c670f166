// Offering a rewarded video, or telling the player there is none.
#include "game/shell/RewardedVideo.h"

#include <utility>

#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/SoundManager.h"

namespace RewardedVideo {

bool Offer(std::function<void()> reward) {
  AdsController* ads = AdsController::Instance;
  if (!ads || !ads->GetRewardAvailable()) {
    if (Notification::instance) Notification::instance->Warning(noVideoText);
    SoundManager::Instance().Play("Notification");
    return false;
  }
  ads->GiveThisReward(std::move(reward));
  ads->ShowRewardedVideoAd();
  return true;
}

}  // namespace RewardedVideo
