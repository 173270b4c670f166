// Sprites as textures: the SVG file `<directory>/<name>.svg`, rasterised at the pixel size it is drawn
// at and kept per (name, size) while it is drawn, within a bound on the pixels held. A name with no
// readable file has no texture; that is logged once per name, naming the file, and the caller draws a
// placeholder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

class SpriteCache {
 public:
  // Textures that were not drawn for this many frames are let go (a sprite that grows and shrinks
  // would otherwise keep one texture for every size it passed through).
  static constexpr int64_t keepFrames = 120;
  // The pixels of the textures held at the end of a frame: past it, those drawn longest ago are let go
  // (never one drawn in the frame). 4 Mi pixels is 16 MiB, some six times what a busy tower draws.
  static constexpr int64_t defaultMaxPixels = int64_t{1} << 22;

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path directory, int64_t maxPixels = defaultMaxPixels);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  struct Sprite {
    SDL_Texture* texture = nullptr;  // nullptr when the sprite cannot be drawn
    bool opaque = false;             // every pixel fully opaque: it needs no blending where drawn untinted
    uint64_t id = 0;                 // the texture's NewTextureId
  };
  // The texture of `name` at `width` x `height` pixels.
  Sprite Get(std::string_view name, int width, int height);
  // Whether `name` has a file (without loading it).
  bool Has(std::string_view name) const;
  // Ends a frame: lets go of textures that have not been drawn for keepFrames frames, then of those
  // drawn longest ago while more than the bound's pixels are held.
  void EndFrame();

  // Names that had no readable picture, as logged.
  const std::set<std::string, std::less<>>& missing() const { return missingNames; }
  size_t textureCount() const { return textures.size(); }
  int64_t pixelCount() const { return pixels; }  // of the textures held, in all

 private:
  struct Entry {
    Sprite sprite;
    int64_t lastUsed = 0;
    int64_t pixels = 0;
  };
  std::filesystem::path FileOf(std::string_view name) const;

  SDL_Renderer* renderer;
  std::filesystem::path directory;
  int64_t maxPixels;
  std::map<std::tuple<std::string, int, int>, Entry, std::less<>> textures;
  std::set<std::string, std::less<>> missingNames;
  int64_t frame = 0;
  int64_t pixels = 0;
};
