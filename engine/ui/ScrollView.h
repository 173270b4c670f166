// A list taller than the space it has: the object's rectangle is the viewport, and `content`, a child
// holding the rows, moves up under it by `offset` canvas units. What lies outside the viewport is
// neither drawn (the front end clips to it) nor reached by the hit-test.
//
// The rows are the outermost objects with a rectangle of some size under the content. At offset 0 the
// content stands where it stood when it was set; the offset is kept inside [0, MaxOffset()], where
// MaxOffset is how far the lowest row's bottom edge reaches below the viewport's at offset 0. The
// content's position is the offset: code that moves the content back to its place scrolls the list to
// the top. Each frame the offset is clamped again (rows come and go) and the content placed by it.
// Showing the view again starts it at the top.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Space.h"

class ScrollView final : public Component {
 public:
  bool CatchesPoints() const override { return true; }
  // `content` (a child of this object) scrolls; where it stands now is its place at offset 0.
  void SetContent(GameObject& content);

  // Canvas units the content stands up from its place, and the most it can.
  float offset() const;
  float MaxOffset() const;
  // Moves the content to `canvasUnits` up from its place (positive: further down the list), clamped.
  void ScrollTo(float canvasUnits);
  void ScrollBy(float canvasUnits) { ScrollTo(offset() + canvasUnits); }
  // Scrolls the least that brings `rect` (a canvas rectangle under the content, as drawn now) inside
  // the viewport; its top edge first when it is taller than the viewport.
  void Reveal(const CanvasRect& rect);
  // Reveals the whole row that holds `object` (a row, or anything on one).
  void Reveal(const GameObject& object);

  CanvasRect Viewport() const { return DrawnRect(gameObject()); }

  // The enabled view on the nearest ancestor of `object` (not `object` itself); nullptr when none.
  static ScrollView* Around(const GameObject& object);

 protected:
  void OnEnable() override { ScrollTo(0.0f); }
  void Update() override { ScrollTo(offset()); }

 private:
  // The lowest bottom edge of the rows, on the canvas, as drawn now; the viewport's top when none.
  float RowsBottom() const;
  // Canvas units per local unit of the content.
  float CanvasPerUnit() const;
  // How far up from its place the content stands, in range or not (code may have moved it).
  float Displacement() const;

  GameObject* scrolled = nullptr;
  Vector3 rest;  // the content's local position at offset 0
};
