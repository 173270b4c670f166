// The objects at the paths the bot looks at, each resolved once while the scene's structure stays as
// it was (Scene::structureVersion): the bot asks for the same few dozen paths at every look, and a
// walk down the tree by names for each would cost more than the frames it plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class GameObject;
class Scene;

// What scene.Find(path) gives now (nullptr when absent), from the cache when the scene's structure
// has not changed since the path was last resolved. For paths made up as the bot goes.
GameObject* FindCached(const Scene& scene, std::string_view path);

// A fixed path that remembers its own answer, so that asking again costs a comparison of versions
// rather than a hash of the text.
class CachedPath {
 public:
  explicit CachedPath(std::string path) : text(std::move(path)) {}

  // What scene.Find(path()) gives now.
  GameObject* In(const Scene& scene);
  const std::string& path() const { return text; }

 private:
  std::string text;
  uint64_t version = 0;  // of the structure the answer is for; never a scene's (they start at 1)
  GameObject* object = nullptr;
};
