// Rendering a frame into a surface with SDL's software renderer and saving it.
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/Letterbox.h"

// Draws the scene once into a canvas-sized surface with a fresh SceneDrawer, then encodes that
// surface as a PNG. A failure comes back in `error` with `written` left false, and the surface is
// freed on both paths.
ScreenshotResult SaveScreenshot(const Scene& scene, const SceneDrawer::Files& files, const std::filesystem::path& file) {
  ScreenshotResult result;
  const int width = static_cast<int>(Space::canvasWidth);
  const int height = static_cast<int>(Space::canvasHeight);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    result.error = std::string("cannot render in memory: ") + SDL_GetError();
  } else {
    {
      // The inner scope ends the drawer, and the textures its sprite cache holds, while the
      // renderer they belong to still exists.
      SceneDrawer drawer(renderer, files);
      drawer.Draw(scene, Letterbox(width, height), 0.0, std::nullopt);
      SDL_RenderPresent(renderer);
      result.placeholders = drawer.placeholderCount();
    }
    if (IMG_SavePNG(surface, file.c_str()) == 0)
      result.written = true;
    else
      result.error = "cannot write " + file.string() + ": " + SDL_GetError();
    SDL_DestroyRenderer(renderer);
  }
  if (surface) SDL_FreeSurface(surface);
  return result;
}
