// The layout check: draws a scene with the real SceneDrawer into memory and lists what a player would
// find wrong with its labels:
//   - Spill: a label's letters leave the rectangle it was fitted to, the canvas (for labels on the
//     canvas; the scrolling world is meant to pass its edges), or the panel they are drawn on (the
//     nearest ancestor with an image and a rectangle, drawn over an input-blocking dim);
//   - Overlap: two labels' letters overlap, or a label's letters overlap a visible button, within one
//     layer (what lies over the same topmost input-blocking image; the world and the canvas are
//     layers of their own). A label inside the button, or holding it, is its caption; an object
//     marked Overlay, and all under it, is meant to lie over its neighbours;
//   - Cut: a label that does not fit its rectangle even at its smallest size, so the drawer cut it
//     with an ellipsis: the player reads "09:…" where a time or a number should be;
//   - Contrast: a label's colour against what lies under its letters is below 4.5:1 (WCAG 2). What
//     lies under them is measured on the frame drawn with every label left off, at a low percentile
//     of the contrasts over the pixels of the letters' box, so a thin stripe does not decide; a label
//     with an opaque outline at least 2 units wide is read against its outline.
// A label under a later dim or under a later opaque picture is not being read and is not checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"

class Scene;

struct LayoutFinding {
  enum class Kind { Spill, Cut, Overlap, Contrast };
  Kind kind;
  std::string paths;    // the object or objects, "A & B"
  std::string numbers;  // what was measured, in canvas units or as a ratio
  friend bool operator==(const LayoutFinding&, const LayoutFinding&) = default;
};

const char* NameOf(LayoutFinding::Kind kind);
std::string ToString(const LayoutFinding& finding);

inline constexpr float minimumContrast = 4.5f;

// Everything wrong with `scene` as it would be drawn now.
std::vector<LayoutFinding> CheckLayout(const Scene& scene, const SceneDrawer::Files& art);

// The findings of `after` that `before` does not have.
std::vector<LayoutFinding> NewFindings(const std::vector<LayoutFinding>& before, const std::vector<LayoutFinding>& after);
