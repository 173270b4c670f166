// Collecting the hit-test's candidates from the tree, and the scroll views that clip them.
#include "engine/ui/HitIndex.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace {
// The list of the scene walked last. Versions are never shared between scenes, so the one number
// tells whether it is the present list of the scene asked about.
struct Index {
  uint64_t version = 0;
  std::vector<HitCandidate> candidates;
};

void Collect(GameObject& object, int32_t clip, std::vector<HitCandidate>& out) {
  if (object.destroyRequested()) return;
  HitCandidate candidate{&object};
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (!component.CatchesPoints()) continue;  // one virtual call spares the three looks below
    if (!candidate.button) candidate.button = ComponentAs<Button>(component);
    if (!candidate.image) candidate.image = ComponentAs<Image>(component);
    if (!candidate.view) candidate.view = ComponentAs<ScrollView>(component);
  }
  candidate.clip = clip;
  if (candidate.button || candidate.image || candidate.view) {
    if (candidate.view) clip = static_cast<int32_t>(out.size());
    out.push_back(candidate);
  }
  for (size_t i = 0; i < object.childCount(); ++i) Collect(object.GetChild(i), clip, out);
}
}  // namespace

const std::vector<HitCandidate>& HitCandidates(const Scene& scene) {
  static Index index;
  if (index.version != scene.catchersVersion()) {
    index.candidates.clear();
    for (size_t i = 0; i < scene.rootCount(); ++i) Collect(scene.GetRoot(i), -1, index.candidates);
    index.version = scene.catchersVersion();
  }
  return index.candidates;
}

bool Clipped(const std::vector<HitCandidate>& candidates, const HitCandidate& candidate, Vector2 point) {
  for (int32_t up = candidate.clip; up >= 0; up = candidates[static_cast<size_t>(up)].clip) {
    const HitCandidate& around = candidates[static_cast<size_t>(up)];
    if (around.view->enabled() && !DrawnRect(*around.object).Contains(point)) return true;
  }
  return false;
}
