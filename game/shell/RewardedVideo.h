// The one way a button of the game offers a rewarded video: when none is loaded (or the scene has no
// ads controller), the notice "No available video at the moment." with the sound "Notification";
// otherwise the caller's reward is registered and the video shown.
#pragma once

#include <functional>
#include <memory>

namespace RewardedVideo {
inline constexpr const char* noVideoText = "No available video at the moment.";

// True when the video is on screen; `reward` then runs once if it is watched to the end, unless
// `owner` has expired by then (the ads controller outlives the scene that asked).
bool Offer(std::weak_ptr<const bool> owner, std::function<void()> reward);
}  // namespace RewardedVideo
