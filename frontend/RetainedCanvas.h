// The last frame kept, in a texture of the output's size or on the output itself (a window's surface
// that keeps its pixels between frames), so that a frame is drawn again only where it changed. A new
// frame's calls are matched with the last frame's in order; where a call was added or has gone, or is
// drawn in another order among the others, the picture is cleared and every call that touches the
// place is played again there. Everywhere else the same calls would draw over the same
// picture, so the pixels kept are the pixels they would draw. A frame that changes nothing draws nothing.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

class RetainedCanvas {
 public:
  // More places to draw again than this are drawn as the one rectangle round them all.
  static constexpr size_t maxAreas = 12;

  // Where the picture is kept: in a texture copied onto the output by Show, or on the output itself,
  // which nothing else draws on.
  enum class Keep { InTexture, OnOutput };
  explicit RetainedCanvas(SDL_Renderer* renderer, Keep where = Keep::InTexture);
  ~RetainedCanvas();
  RetainedCanvas(const RetainedCanvas&) = delete;
  RetainedCanvas& operator=(const RetainedCanvas&) = delete;

  // Brings the kept picture to what `frame` draws, and keeps `frame`'s calls to compare the next one
  // with (`frame` is left holding older calls, to be recorded over). The picture is drawn whole the
  // first time, when the output's size, the background or the canvas changed, and after Forget. False
  // when the picture is kept in a texture and the renderer cannot draw into one; the caller then plays
  // the frame onto the output.
  bool Update(DrawList& frame);
  // Copies the picture kept in a texture onto the renderer's output (nothing to do when kept on it).
  void Show();
  // Lets the picture go (the renderer lost what its textures held, or the output was made anew): the
  // next Update draws it whole.
  void Forget();

  // What the last Update did: whether the picture changed, where, and how many pixels were drawn again.
  bool changed() const { return redrawn > 0; }
  const std::vector<SDL_Rect>& redrawnAreas() const { return areas; }
  int64_t redrawnPixels() const { return redrawn; }

 private:
  void AddArea(SDL_Rect area);
  // Whether `call` played within a smaller clip draws just the pixels it draws within its own there.
  bool CutsExactly(const DrawList::Call& call) const;
  // The places where `frame` draws differently from `last`.
  void FindChanges(const DrawList& frame);

  // Makes the place the picture is kept, of the frame's size, the renderer's target; false when it cannot.
  bool Target(const DrawList& frame);

  SDL_Renderer* renderer;
  Keep where;
  bool software = false;  // SDL's software renderer
  SDL_Texture* picture = nullptr;
  int keptWidth = 0;
  int keptHeight = 0;
  DrawList last;
  bool kept = false;  // `picture` holds what `last` draws
  std::vector<SDL_Rect> areas;
  int64_t redrawn = 0;
  // The last frame's calls by hash, each list in draw order, with how far its matching has gone.
  struct Bucket {
    std::vector<uint32_t> calls;
    size_t next = 0;
  };
  std::unordered_map<uint64_t, Bucket> byHash;
  std::vector<bool> matched;
};
