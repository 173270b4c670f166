// The scene as the browser draws it: a walk over the active objects in draw order (as the desktop
// drawer walks them) that writes each image, label, figure, graph and list viewport as one JSON
// command in canvas units. The page's script turns the commands into Canvas 2D calls.
#pragma once

#include <map>
#include <string>

class Button;
class Scene;
class SkeletonAnimation;

// Commands, each an array whose first element names it:
//   ["clip", x, y, w, h] ... ["unclip"]     a list's viewport around its rows
//   ["fill", x, y, w, h, "rgba(...)"]       an image with no sprite
//   ["sprite", name, x, y, w, h, sx, sy, sw, sh, r, g, b, a, flip]   the part (fractions) of a sprite
//   ["text", markup, x, y, w, h, size, minSize, "colour", "outline", outlineWidth, align, fitted,
//    singleLine, wrapWidth]                  align 0 left, 1 centre, 2 right
//   ["figure", stem, x, y, w, h, frame, loop, flip]   frame counts from 0 since the animation began
//   ["graph", x, y, w, h, lineWidth, "axis", "line", [x0, y0, x1, y1, ...]]  points as 0..1 fractions
class PageCommands {
 public:
  // The commands of one frame. `seconds` moves the figures' frame clocks; `held` (may be null) is
  // the button a finger holds down, drawn in its pressed tint.
  std::string Write(const Scene& scene, double seconds, const Button* held);

  // How long each drawn figure has shown its animation, kept from frame to frame.
  struct FigureClock {
    std::string animation;
    double elapsed = 0.0;
    bool seen = false;
  };
  using FigureClocks = std::map<const SkeletonAnimation*, FigureClock>;

 private:
  FigureClocks clocks;
};
