// Fitting the canvas into the window.
#include "frontend/Letterbox.h"

#include <algorithm>

// Takes the smaller of the two axis ratios as the scale and splits the leftover evenly; the
// conversions below all use that scale and those offsets. A 1080 x 2400 window gives min(2, 2.5) =
// 2 and offsetY (2400 - 1920) / 2 = 240.
Letterbox::Letterbox(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  const float width = static_cast<float>(pixelWidth);
  const float height = static_cast<float>(pixelHeight);
  canvasScale = std::min(width / Space::canvasWidth, height / Space::canvasHeight);
  offsetX = (width - Space::canvasWidth * canvasScale) / 2.0f;
  offsetY = (height - Space::canvasHeight * canvasScale) / 2.0f;
}

PixelRect Letterbox::ToPixels(const CanvasRect& rect) const {
  return {offsetX + rect.x * canvasScale, offsetY + rect.y * canvasScale, rect.width * canvasScale,
          rect.height * canvasScale};
}

Vector2 Letterbox::ToPixels(Vector2 canvasPoint) const {
  return {offsetX + canvasPoint.x * canvasScale, offsetY + canvasPoint.y * canvasScale};
}

Vector2 Letterbox::ToCanvas(Vector2 pixel) const {
  // Scale 0 cannot be divided by; the answer is a point outside the canvas.
  if (canvasScale <= 0.0f) return {-1.0f, -1.0f};
  return {(pixel.x - offsetX) / canvasScale, (pixel.y - offsetY) / canvasScale};
}
