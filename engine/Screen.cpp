// The screen and app identity the front end reports.
#include "engine/Screen.h"

#include <utility>

namespace {
// Holds one set of screen and app values for the whole program. A custom safe area must be set
// after the size, because SetSize overwrites it.
int screenWidth = 540;
int screenHeight = 960;
ScreenRect safe{0.0f, 0.0f, 540.0f, 960.0f};
std::string appIdentifier = "com.velloran.tallorder";
}  // namespace

namespace Screen {
int width() { return screenWidth; }
int height() { return screenHeight; }
ScreenRect safeArea() { return safe; }

void SetSize(int newWidth, int newHeight) {
  screenWidth = newWidth;
  screenHeight = newHeight;
  // SetSize(1080, 1920) gives {0, 0, 1080, 1920}, whatever area was set before.
  safe = {0.0f, 0.0f, static_cast<float>(newWidth), static_cast<float>(newHeight)};
}

void SetSafeArea(ScreenRect area) { safe = area; }
}  // namespace Screen

namespace Application {
const std::string& identifier() { return appIdentifier; }
void SetIdentifier(std::string value) { appIdentifier = std::move(value); }
}  // namespace Application
