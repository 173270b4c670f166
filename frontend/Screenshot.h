// One frame of a scene rendered at the canvas's own size (540 x 960) and written as a PNG file. It
// renders in memory, so it needs no window or display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "frontend/SceneDrawer.h"

class Scene;

struct ScreenshotResult {
  bool written = false;
  std::string error;           // why it was not written
  uint64_t placeholders = 0;   // pictures that were missing and drawn as placeholders
};

ScreenshotResult SaveScreenshot(const Scene& scene, const SceneDrawer::Files& files, const std::filesystem::path& file);
