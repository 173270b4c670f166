// The cache of resolved paths, dropped whenever the scene's structure changes.
#include "app/ScenePaths.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Scene.h"

namespace {
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The paths of the scene asked about last. Versions are never shared between scenes, so the one
// number tells whether the entries are the present answers for the scene asked about.
struct Resolved {
  uint64_t version = 0;
  std::unordered_map<std::string, GameObject*, TextHash, std::equal_to<>> objects;
};
}  // namespace

GameObject* FindCached(const Scene& scene, std::string_view path) {
  static Resolved resolved;
  if (resolved.version != scene.structureVersion()) {
    resolved.objects.clear();
    resolved.version = scene.structureVersion();
  }
  if (const auto found = resolved.objects.find(path); found != resolved.objects.end()) return found->second;
  GameObject* object = scene.Find(path);
  resolved.objects.emplace(std::string(path), object);
  return object;
}

GameObject* CachedPath::In(const Scene& scene) {
  if (version != scene.structureVersion()) {
    object = scene.Find(text);
    version = scene.structureVersion();
  }
  return object;
}
