// A rectangle laid out against its parent's: anchors, size and pivot, in canvas units. Plain data for
// the front end and the layout code; the object's position places the pivot relative to the anchors.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent rectangle
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span
  Vector2 pivot{0.5f, 0.5f};          // fraction of this rectangle that the position places

  // Covers the parent rectangle exactly: anchors at its corners, no size beyond them.
  void FillParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
  }
};
