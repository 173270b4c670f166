// Builds the scene named "Game": what an editor's scene file would hold, as code.
#pragma once

class Scene;
class KeyValueStore;
struct Configuration;

inline constexpr const char* gameSceneName = "Game";

// The save owner comes first, so the state is loaded before anything else is created; the
// configuration and the store must outlive the scene.
void BuildGameScene(Scene& scene, const Configuration& configuration, KeyValueStore& store);
