// The drawing calls of one frame, recorded in order: rectangle fills, texture copies and lines, each
// with the clip it is drawn in and the whole pixels it can touch. Played back onto a renderer it makes
// the same calls, so it draws the same pixels; played back within a rectangle it draws just those of
// them that fall inside it. Two recorded calls are equal when they would draw the same pixels over
// the same picture: that is what lets a kept picture be redrawn only where a frame changed it.
#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

// A number given to every texture when it is made, never given again: recorded calls name their
// texture by it, so a texture freed and another made at its address are not taken for one another.
uint64_t NewTextureId();

class DrawList {
 public:
  // What lies under every call: the output cleared to `background`, with black bars outside `canvas`
  // (none when it is empty). The clip starts as the whole pixels the canvas touches.
  void Begin(int outputWidth, int outputHeight, SDL_Color background, const SDL_FRect& canvas);
  // Where the calls after this one may land (within the canvas).
  void Clip(const SDL_Rect& clip) { current = clip; }
  const SDL_Rect& clip() const { return current; }

  void Fill(const SDL_FRect& rect, SDL_Color color);
  void Fill(const SDL_FRect* rects, int count, SDL_Color color);
  // A copy of `texture` (all of it, or `source`) onto `target`, tinted by `tint` (colour and alpha
  // modulation) and blended by `blend` unless `keepTint`; `ex` copies it as SDL_RenderCopyExF does,
  // mirrored across when `mirrored`.
  struct Copy {
    SDL_Texture* texture = nullptr;
    uint64_t id = 0;
    const SDL_Rect* source = nullptr;
    SDL_FRect target{};
    SDL_Color tint{255, 255, 255, 255};
    bool keepTint = false;  // the texture carries its own modulation and blending
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool ex = false;
    bool mirrored = false;
  };
  void CopyTexture(const Copy& copy);
  // Lines joining `points` in order.
  void Lines(const SDL_FPoint* points, int count, SDL_Color color);

  // Plays every call back onto `renderer`'s current target, the clear and the bars first. On SDL's
  // software renderer the rectangles are rounded to whole pixels at both edges, so that pictures that
  // meet leave no gap.
  void Play(SDL_Renderer* renderer) const;
  // Clears `area` to the background and plays back, inside it, the bars and the calls that touch it.
  void PlayWithin(SDL_Renderer* renderer, const SDL_Rect& area) const;

  struct Call;
  const std::vector<Call>& calls() const { return list; }
  int outputWidth() const { return width; }
  int outputHeight() const { return height; }
  SDL_Color background() const { return under; }
  const SDL_FRect& canvas() const { return canvasArea; }
  // Whether call `a` of this list draws what call `b` of `other` draws.
  bool Same(size_t a, const DrawList& other, size_t b) const;

  enum class Kind : uint8_t { Fill, Copy, Lines };
  struct Call {
    Kind kind = Kind::Fill;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // the whole pixels it can touch, inside its clip; empty when it touches none
    SDL_Color color{};  // a fill's or lines' colour, a copy's tint
    uint32_t first = 0;  // its rectangles (fills) or points (lines) in the list's pools
    uint32_t count = 0;
    // Copies only.
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;
    SDL_Rect source{};
    bool wholeSource = true;
    bool keepTint = false;
    bool ex = false;
    bool mirrored = false;
    bool unscaled = false;  // at whole pixels, at the size of what it copies
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    uint64_t hash = 0;  // of everything above but the texture's address and the bounds
  };

 private:
  void Add(Call call, const SDL_FRect* rects, const SDL_FPoint* points);
  // `rounded`: the rectangles rounded to whole pixels at both edges, for SDL's software renderer.
  void PlayCall(SDL_Renderer* renderer, const Call& call, bool rounded) const;
  void PlayBars(SDL_Renderer* renderer) const;

  int width = 0;
  int height = 0;
  SDL_Color under{};
  SDL_FRect canvasArea{};
  SDL_Rect canvasPixels{};
  SDL_Rect current{};
  std::vector<Call> list;
  std::vector<SDL_FRect> rectPool;
  std::vector<SDL_FPoint> pointPool;
};
