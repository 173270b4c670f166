// How the 540 x 960 canvas sits in a window of some pixel size: scaled as large as fits with its
// aspect kept, centred, with bars on the two sides that are left over.
#pragma once

#include "engine/Vector.h"
#include "engine/ui/Space.h"

// A rectangle in window pixels (fractions kept, so neighbouring rectangles meet exactly).
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
 public:
  // The smallest canvas scale worth drawing: below it (a window dragged tiny, or minimised to zero)
  // nothing is drawn and the game pauses.
  static constexpr float minimumScale = 0.1f;

  Letterbox() = default;
  // The canvas fitted into `pixelWidth` x `pixelHeight`; zero or negative sizes give scale 0.
  Letterbox(int pixelWidth, int pixelHeight);

  float scale() const { return canvasScale; }  // window pixels per canvas unit
  bool drawable() const { return canvasScale >= minimumScale; }
  // Where the canvas lies in the window.
  PixelRect canvas() const { return ToPixels({0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight}); }

  PixelRect ToPixels(const CanvasRect& rect) const;
  Vector2 ToPixels(Vector2 canvasPoint) const;
  // The canvas point under a window pixel (outside the canvas for points on the bars).
  Vector2 ToCanvas(Vector2 pixel) const;

 private:
  float canvasScale = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
};
