// The space a root of the scene lays its objects out in, and how that space maps onto the
// 540 x 960 portrait canvas that the front end scales to the window.
//
// Positions in every space run x to the right and y upwards, with the origin at the canvas's
// top-left corner; `pixelsPerUnit` canvas units make one unit. A scrolling space (the kitchen
// stack) moves under the canvas: `scroll` is how many units the view has moved down, kept inside
// [scrollMin, scrollMax]. Canvas points run x right and y down from the top-left corner.
// A root without a Space is laid out in canvas units and does not scroll.
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/WorldTransform.h"

class Button;
class GameObject;
class Image;
class RectTransform;

// A rectangle on the canvas: its top-left corner and size, in canvas units.
struct CanvasRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vector2 Centre() const { return {x + width / 2.0f, y + height / 2.0f}; }
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Empty() const { return !(width > 0.0f && height > 0.0f); }
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

class Space : public Component {
 public:
  static constexpr float canvasWidth = 540.0f;
  static constexpr float canvasHeight = 960.0f;

  float pixelsPerUnit = 1.0f;
  float scroll = 0.0f;
  float scrollMin = 0.0f;
  float scrollMax = 0.0f;

  // Moves the view by `units` (positive: down the stack), kept inside the range.
  void ScrollBy(float units) { ScrollTo(scroll + units); }
  void ScrollTo(float units);

  // Where a position of this space shows on the canvas, and back.
  Vector2 ToCanvas(Vector3 position) const;
  Vector3 FromCanvas(Vector2 point) const;

  // The Space of the root above `object`; nullptr when that root declares none.
  static const Space* Of(const GameObject& object);
  // Where `object`'s position shows on the canvas, whatever its root's space.
  static Vector2 CanvasPoint(const GameObject& object);
};

// The rectangle an object is drawn in and tapped in, on the canvas: the object's RectTransform
// (its size times the scale of the object and its ancestors, and times the player's interface scale,
// DisplayPreferences::uiScale, for each of them that is a button showing a picture). Under an ancestor with a rectangle
// (its frame; plain objects between them only add their positions) it is anchored to the frame's
// rectangle, offset by its position; with no frame it is placed by its pivot at its position (a
// stretched one spans the whole canvas). An object without a RectTransform is an empty rectangle:
// a point anchored at the middle of its frame, or at its position. Edges are snapped to 1/256 of a
// canvas unit, so two rectangles laid out to share an edge share it exactly.
CanvasRect DrawnRect(const GameObject& object);

// Where an object lands on the canvas, carried from a parent to its children so that a walk down the
// tree works out each rectangle once; DrawnRect is the same walk from the root to one object.
class Placement {
 public:
  // What of the object's own components its placement reads.
  struct Parts {
    const RectTransform* rect = nullptr;
    bool enlarged = false;  // an enabled button showing a picture: it grows with the interface scale

    // From the object's first RectTransform, Button and Image (nullptr where it has none).
    static Parts From(const RectTransform* rect, const Button* button, const Image* image);
  };
  static Parts PartsOf(const GameObject& object);

  // A root of the scene; then a child of the object placed here.
  static Placement Root(const GameObject& root, Parts parts);
  Placement Child(const GameObject& child, Parts parts) const;

  // The object's rectangle, as DrawnRect gives it.
  CanvasRect rect() const;
  // Its transform in its root's space.
  const WorldTransform& world() const { return transform; }

 private:
  const Space* space = nullptr;  // the root's
  WorldTransform transform;
  // The product of its and its ancestors' scales on the canvas (magnitudes, with the interface scale
  // for each enlarged button among them).
  Vector2 scale{1.0f, 1.0f};
  bool hasRect = false;
  // The nearest ancestor with a rectangle (the frame) and how far the object stands from it through the
  // plain objects between them (their local positions and its own added up, in the root's units).
  bool framed = false;
  CanvasRect frame;
  Vector3 offset;
  CanvasRect drawn;  // with a rectangle of its own (a plain object's is worked out when asked for)

  // Its rectangle, from its RectTransform (nullptr for a plain object) and what is carried above.
  CanvasRect Drawn(const RectTransform* rect) const;
};

// The rectangles of several objects asked for in turn while nothing moves (one walk of the
// hit-test): the placements of the ancestors an object shares with the one asked for before are
// kept rather than worked out again from its root. Each rectangle is DrawnRect's.
class DrawnRects {
 public:
  CanvasRect Of(const GameObject& object);

 private:
  std::vector<const GameObject*> chain;  // the object asked for and its ancestors, itself first
  std::vector<std::pair<const GameObject*, Placement>> placed;  // the last one's, root first
};
