// The timed chests: their manager, the chest panel with its five cards and the chest on display, and
// its button on the bottom bar.
#pragma once

class ChestManager;
class GameObject;
class KeyValueStore;
class Scene;
struct Configuration;

inline constexpr const char* chestRowTemplateName = "ChestRewardRow";

ChestManager& BuildChestPanel(Scene& scene, GameObject& canvas, GameObject& bottomBar, KeyValueStore& store,
                              const Configuration& configuration);
