// Rasterising the SVG sprites with SDL_image and keeping the textures.
#include "frontend/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "frontend/DrawList.h"

namespace {
// A sprite name is a relative path of plain parts: no "..", no root, no empty part.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t start = 0;
  // Walks the parts between slashes. The last part has no slash after it, so `end` is clamped to
  // the size and `start` then steps past it, ending the loop; "a//b" fails on the empty part at
  // index 2.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The text of an SVG file; empty, with `why` set, when it cannot be read or is plainly no SVG (SDL_image
// leaks a little on text it cannot parse at all, so that never reaches it). The text is read at the
// file's size: a buffer of the largest size allowed would touch 16 MiB for every picture, pages the
// allocator then keeps.
std::string ReadSvg(const std::filesystem::path& file, std::string& why) {
  constexpr std::streamsize largest = 16 << 20;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    why = "no such file";
    return {};
  }
  const std::streamsize size = in.tellg();
  std::string text;
  if (size >= 0 && size <= largest) {
    text.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(text.data(), size);
  }
  if (size < 0 || size > largest || in.gcount() != size) why = "larger than 16 MiB, or unreadable";
  else if (text.find("<svg") == std::string::npos) why = "not an SVG file";
  else return text;
  return {};
}

// Whether every pixel of `surface` is fully opaque.
bool Opaque(SDL_Surface& surface) {
  const Uint32 mask = surface.format->Amask;
  if (mask == 0) return true;
  if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; opaque && y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; opaque && x < surface.w; ++x) opaque = (row[x] & mask) == mask;
  }
  SDL_UnlockSurface(&surface);
  return opaque;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path directory, int64_t maxPixels)
    : renderer(renderer), directory(std::move(directory)), maxPixels(maxPixels) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.sprite.texture);
}

std::filesystem::path SpriteCache::FileOf(std::string_view name) const {
  return directory / (std::string(name) + ".svg");
}

bool SpriteCache::Has(std::string_view name) const {
  std::error_code error;
  return SafeName(name) && std::filesystem::is_regular_file(FileOf(name), error);
}

SpriteCache::Sprite SpriteCache::Get(std::string_view name, int width, int height) {
  if (width <= 0 || height <= 0 || missingNames.contains(name)) return {};
  const auto key = std::make_tuple(std::string(name), width, height);
  if (auto found = textures.find(key); found != textures.end()) {
    found->second.lastUsed = frame;
    return found->second.sprite;
  }
  const std::filesystem::path file = FileOf(name);
  SDL_Surface* surface = nullptr;
  std::string why = "not a plain relative name";
  if (SafeName(name)) {
    const std::string text = ReadSvg(file, why);
    SDL_RWops* in = text.empty() ? nullptr : SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    surface = in ? IMG_LoadSizedSVG_RW(in, width, height) : nullptr;
    if (in) SDL_RWclose(in);
    if (!text.empty() && !surface) why = SDL_GetError();
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  if (surface && !texture) why = SDL_GetError();
  const bool opaque = surface && Opaque(*surface);
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("sprite '" + std::string(name) + "' is drawn as a placeholder: " + file.string() +
               " could not be read (" + why + ")");
    missingNames.emplace(name);
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int64_t size = static_cast<int64_t>(width) * height;
  const Sprite sprite{texture, opaque, NewTextureId()};
  textures.emplace(key, Entry{sprite, frame, size});
  pixels += size;
  return sprite;
}

void SpriteCache::EndFrame() {
  const auto drop = [this](auto item) {
    SDL_DestroyTexture(item->second.sprite.texture);
    pixels -= item->second.pixels;
    return textures.erase(item);
  };
  for (auto item = textures.begin(); item != textures.end();)
    item = frame - item->second.lastUsed >= keepFrames ? drop(item) : std::next(item);
  while (pixels > maxPixels) {
    const auto oldest = std::min_element(textures.begin(), textures.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == textures.end() || oldest->second.lastUsed == frame) break;
    drop(oldest);
  }
  ++frame;
}
