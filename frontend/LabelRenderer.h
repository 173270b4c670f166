// Labels drawn with SDL_ttf: the markup's coloured runs laid out in lines (wrapped at a width, and at
// line breaks), each line aligned, the outline drawn under the letters. A font that cannot be opened
// is logged once, naming the file, and its labels come out empty (the caller draws a placeholder).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Piece> pieces;
  float width = 0.0f;
  float height = 0.0f;
  bool fontMissing = false;
};

class LabelRenderer {
 public:
  LabelRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~LabelRenderer();
  LabelRenderer(const LabelRenderer&) = delete;
  LabelRenderer& operator=(const LabelRenderer&) = delete;

  // `look.alignment` is a Text::Alignment; `look.wrapPixels` 0 wraps only at line breaks.
  RenderedLabel Render(const LabelLook& look);

 private:
  TTF_Font* Font(int pixelSize, int outline);

  SDL_Renderer* renderer;
  std::filesystem::path fontFile;
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  bool fontFailed = false;
};
