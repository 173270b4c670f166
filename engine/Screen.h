// The device the game runs on: the screen's size and safe area in pixels, and the app's store
// identifier. The front end sets them from the window; tests set them directly.
#pragma once

#include <string>

struct ScreenRect {
  float x = 0.0f;  // from the left edge
  float y = 0.0f;  // from the bottom edge
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

namespace Screen {
// 540 × 960 with the whole screen safe until the front end says otherwise.
int width();
int height();
// The part of the screen not covered by notches and rounded corners; origin bottom-left.
ScreenRect safeArea();

// Sets the size and makes the whole screen safe.
void SetSize(int width, int height);
void SetSafeArea(ScreenRect area);
}  // namespace Screen

namespace Application {
// The app's identifier in the app store.
const std::string& identifier();
void SetIdentifier(std::string value);
}  // namespace Application
