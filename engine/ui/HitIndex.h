// The objects a point on the canvas can meet, in hierarchy order, for the walks that look for the top
// of the draw order (the hit-test, the scroll's hit-test, the cancel and the panel on top): every
// object not being destroyed that carries a Button, an Image or a ScrollView. Walked from the back,
// the list is the draw order from the top down, as a walk of the whole tree (children last-first,
// then the object) meets them.
//
// The list is built from the tree when first asked for and again once the scene's structure changed
// (Scene::catchersVersion). What changes without that is read at each walk: activity, a component
// being enabled, a Button's or an Image's flags, and every rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vector.h"

class Button;
class GameObject;
class Image;
class Scene;
class ScrollView;

struct HitCandidate {
  GameObject* object = nullptr;
  Button* button = nullptr;  // the object's first Button, Image and ScrollView; nullptr for none
  Image* image = nullptr;
  ScrollView* view = nullptr;
  int32_t clip = -1;  // the candidate of the nearest ancestor with a ScrollView; -1 when none
};

// The candidates of `scene`, valid until its structure changes.
const std::vector<HitCandidate>& HitCandidates(const Scene& scene);

// True when an enabled ScrollView around `candidate` (one of `candidates`) leaves `point` outside
// its viewport, so the candidate is not reached there.
bool Clipped(const std::vector<HitCandidate>& candidates, const HitCandidate& candidate, Vector2 point);
