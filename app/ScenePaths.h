// The objects at the paths the bot looks at, each resolved once while the scene's structure stays as
// it was (Scene::structureVersion): the bot asks for the same few dozen paths every frame, and a walk
// down the tree by names for each would cost more than the frame it plays.
#pragma once

#include <string_view>

class GameObject;
class Scene;

// What scene.Find(path) gives now (nullptr when absent), from the cache when the scene's structure
// has not changed since the path was last resolved.
GameObject* FindCached(const Scene& scene, std::string_view path);
