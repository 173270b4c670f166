// Labels drawn with SDL_ttf: the markup's coloured runs laid out in lines (wrapped at a width, and at
// line breaks), each line aligned, the outline drawn under the letters. A label given a rectangle to
// fit is laid out at its size, on one line or wrapped at the rectangle's width; while it is wider or
// taller than the rectangle it is made smaller, down to its smallest size, and what still does not
// fit is cut with an ellipsis (the lines that do not fit dropped, the last one kept ending in "…"). A font that cannot be opened
// is logged once, naming the file, and its labels come out empty (the caller draws a placeholder).
// The font is kept open at the sizes last used, `maxFonts` of them at most (each holds its own
// glyph cache, about a quarter of a MiB); the one used longest ago is closed first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/LabelCache.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// A label ready to draw: textures placed from its top-left corner, in pixels.
struct RenderedLabel {
  struct Piece {
    std::shared_ptr<SDL_Texture> texture;
    uint64_t id = 0;  // the texture's NewTextureId
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Piece> pieces;
  std::vector<std::string> lines;  // what each line reads, without markup
  float width = 0.0f;
  float height = 0.0f;
  int pixelSize = 0;  // the size it was drawn at, after any shrinking
  bool cut = false;   // ends in an ellipsis because it did not fit at its smallest size
  bool fontMissing = false;
};

class LabelRenderer {
 public:
  static constexpr size_t maxFonts = 8;

  LabelRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~LabelRenderer();
  LabelRenderer(const LabelRenderer&) = delete;
  LabelRenderer& operator=(const LabelRenderer&) = delete;

  // `look.alignment` is a Text::Alignment; `look.wrapPixels` 0 wraps only at line breaks (it counts
  // only for a label without a rectangle to fit).
  RenderedLabel Render(const LabelLook& look);
  size_t fontCount() const { return fonts.size(); }  // open now

 private:
  // The font at a size and outline, open until a Render after the one that asked for it.
  TTF_Font* Font(int pixelSize, int outline);
  RenderedLabel Lay(const LabelLook& look);
  void CloseUnused();

  struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer;
  std::filesystem::path fontFile;
  std::map<std::pair<int, int>, OpenFont> fonts;
  uint64_t renders = 0;
  bool fontFailed = false;
};
