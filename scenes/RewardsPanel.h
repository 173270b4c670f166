// The rewards panel: the daily and the play-time ladders, the slot template, and the panel's button
// on the bottom bar with the two ladders' markers and the play-time countdown.
#pragma once

class GameObject;
class KeyValueStore;
class RewardManager;
class Scene;
struct Configuration;

inline constexpr const char* rewardSlotTemplateName = "RewardSlot";

RewardManager& BuildRewardsPanel(Scene& scene, GameObject& canvas, GameObject& bottomBar, KeyValueStore& store,
                                 const Configuration& configuration);
