// The one way the game offers a rewarded video: when none is ready the player hears and reads why,
// otherwise the reward is registered and the video shown; the reward runs once, when it is earned.
#pragma once

#include <functional>
#include <string_view>

namespace RewardedVideo {
inline constexpr std::string_view noVideoText = "No available video at the moment.";

// True when the video is showing; false (with the notice and the "Notification" sound) when no
// video is ready.
bool Offer(std::function<void()> reward);
}  // namespace RewardedVideo
