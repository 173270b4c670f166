// Recording drawing calls, comparing them and playing them back.
#include "frontend/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

namespace {
// The whole pixels `rect` touches, and one more on every side: renderers round the edges of a
// rectangle in ways of their own, never by more than that.
SDL_Rect Around(float left, float top, float right, float bottom) {
  // From 10.2 to 20.5 gives a start of 9 and a width of 13, which covers pixels 9 to 21.
  const int x = static_cast<int>(std::floor(left)) - 1;
  const int y = static_cast<int>(std::floor(top)) - 1;
  return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

// Rectangles that do not meet give the all-zero rectangle, whatever SDL left in `both`.
SDL_Rect Inside(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

// SDL's software renderer cuts a rectangle's corner and size to whole pixels each on its own, so two
// stretched pictures that meet at a fraction of a pixel leave a row of what lies under them between
// them. Rounded at both edges, rectangles that meet share their edge, as on a GPU renderer.
bool CutsToPixels(SDL_Renderer* renderer) {
  // A failed query counts as not software, and the calls are then played with their fractional
  // coordinates.
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The size comes from the two rounded edges, not from rounding the width itself. A rectangle at
// 10.4 with width 5.3 ends at 15.7 and becomes 10 to 16, and a neighbour starting at 15.7 also
// starts at 16. Rounding 5.3 to 5 would leave pixel 15 bare.
SDL_Rect Rounded(const SDL_FRect& rect) {
  const auto x = static_cast<int>(std::lround(rect.x));
  const auto y = static_cast<int>(std::lround(rect.y));
  return {x, y, static_cast<int>(std::lround(rect.x + rect.w)) - x, static_cast<int>(std::lround(rect.y + rect.h)) - y};
}

// The result depends on the order of the values, so every hash has to feed its fields in the same
// sequence.
uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash;
}

// The bit pattern, not the value, goes into the hash: 0.0 and -0.0 differ here just as they do in
// the memcmp of Same.
uint64_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
uint64_t Bits(const SDL_Rect& r) {
  return Mix(Mix(Mix(static_cast<uint32_t>(r.x), static_cast<uint32_t>(r.y)), static_cast<uint32_t>(r.w)), static_cast<uint32_t>(r.h));
}
uint64_t Bits(SDL_Color c) { return (uint64_t{c.r} << 24) | (uint64_t{c.g} << 16) | (uint64_t{c.b} << 8) | c.a; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(SDL_Color a, SDL_Color b) { return Bits(a) == Bits(b); }

void SetColor(SDL_Renderer* renderer, SDL_Color color) { SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a); }
}  // namespace

// Ids start at 1 and are not reused, unlike the address of a destroyed texture, so they can tell
// an old picture from a new one. The counter is atomic, so threads asking at once get different
// ids.
uint64_t NewTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

void DrawList::Begin(int outputWidth, int outputHeight, SDL_Color background, const SDL_FRect& canvas) {
  width = outputWidth;
  height = outputHeight;
  under = background;
  canvasArea = canvas;
  const int left = static_cast<int>(std::floor(canvas.x));
  const int top = static_cast<int>(std::floor(canvas.y));
  canvasPixels = {left, top, static_cast<int>(std::ceil(canvas.x + canvas.w)) - left,
                static_cast<int>(std::ceil(canvas.y + canvas.h)) - top};
  current = canvasPixels;
  list.clear();
  rectPool.clear();
  pointPool.clear();
}

// Completes a call with the clip in force, its geometry, its hash and the pixels it can touch.
// Callers pass either `rects` or `points`, holding `call.count` elements.
void DrawList::Add(Call call, const SDL_FRect* rects, const SDL_FPoint* points) {
  call.clip = current;
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  const auto extend = [&](float x0, float y0, float x1, float y1, bool first) {
    left = first ? x0 : std::min(left, x0);
    top = first ? y0 : std::min(top, y0);
    right = first ? x1 : std::max(right, x1);
    bottom = first ? y1 : std::max(bottom, y1);
  };
  uint64_t hash = Mix(Mix(static_cast<uint64_t>(call.kind), Bits(call.clip)), Bits(call.color));
  if (rects) {
    // An index rather than a pointer, because the pool may move as it grows. It is left out of the
    // hash, since the same call can sit at another place in another list's pool.
    call.first = static_cast<uint32_t>(rectPool.size());
    for (uint32_t i = 0; i < call.count; ++i) {
      const SDL_FRect& r = rects[i];
      rectPool.push_back(r);
      extend(r.x, r.y, r.x + r.w, r.y + r.h, i == 0);
      hash = Mix(Mix(Mix(Mix(hash, Bits(r.x)), Bits(r.y)), Bits(r.w)), Bits(r.h));
    }
  }
  if (points) {
    call.first = static_cast<uint32_t>(pointPool.size());
    for (uint32_t i = 0; i < call.count; ++i) {
      pointPool.push_back(points[i]);
      // The box around the points also holds every segment between them, so it bounds the whole
      // line.
      extend(points[i].x, points[i].y, points[i].x, points[i].y, i == 0);
      hash = Mix(Mix(hash, Bits(points[i].x)), Bits(points[i].y));
    }
  }
  if (call.kind == Kind::Copy)
    hash = Mix(Mix(Mix(hash, call.textureId), call.wholeSource ? 0 : Bits(call.source)),
               (uint64_t{call.keepTint} << 8) | (uint64_t{call.ex} << 9) | (uint64_t{call.mirrored} << 10) | call.blend);
  call.hash = hash;
  // Without the count check, a call with no shapes would claim the pixels around (0, 0). Cutting
  // to the clip keeps the bounds to what can really change on screen.
  call.bounds = call.count > 0 ? Inside(Around(left, top, right, bottom), call.clip) : SDL_Rect{};
  list.push_back(call);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) { Fill(&rect, 1, color); }

void DrawList::Fill(const SDL_FRect* rects, int count, SDL_Color color) {
  Call call;
  call.kind = Kind::Fill;
  call.color = color;
  call.count = static_cast<uint32_t>(count);
  Add(call, rects, nullptr);
}

void DrawList::CopyTexture(const Copy& copy) {
  Call call;
  call.kind = Kind::Copy;
  call.color = copy.tint;
  call.count = 1;
  call.texture = copy.texture;
  call.textureId = copy.id;
  call.wholeSource = copy.source == nullptr;
  if (copy.source) call.source = *copy.source;
  call.keepTint = copy.keepTint;
  call.blend = copy.blend;
  call.ex = copy.ex;
  call.mirrored = copy.mirrored;
  int width = copy.source ? copy.source->w : 0;
  int height = copy.source ? copy.source->h : 0;
  if (!copy.source) SDL_QueryTexture(copy.texture, nullptr, nullptr, &width, &height);
  const auto whole = [](float value) { return std::floor(value) == value; };
  // A 64 x 32 source drawn 64 x 32 at (10, 20) is unscaled; at (10.5, 20) it is not, as its pixels
  // no longer fall on whole ones.
  call.unscaled = whole(copy.target.x) && whole(copy.target.y) && copy.target.w == static_cast<float>(width) &&
                      copy.target.h == static_cast<float>(height);
  Add(call, &copy.target, nullptr);
}

void DrawList::Lines(const SDL_FPoint* points, int count, SDL_Color color) {
  Call call;
  call.kind = Kind::Lines;
  call.color = color;
  call.count = static_cast<uint32_t>(count);
  Add(call, nullptr, points);
}

// The hash quickly rejects most differing calls, but equal hashes may collide, so each field is
// compared as well. The counts must be found equal before the memcmp calls, which read that many
// elements from both pools.
bool DrawList::Same(size_t a, const DrawList& other, size_t b) const {
  const Call& x = list[a];
  const Call& y = other.list[b];
  if (x.hash != y.hash || x.kind != y.kind || x.count != y.count || !SameRect(x.clip, y.clip) || !SameColor(x.color, y.color))
    return false;
  if (x.kind == Kind::Lines)
    return std::memcmp(&pointPool[x.first], &other.pointPool[y.first], x.count * sizeof(SDL_FPoint)) == 0;
  if (std::memcmp(&rectPool[x.first], &other.rectPool[y.first], x.count * sizeof(SDL_FRect)) != 0) return false;
  if (x.kind == Kind::Fill) return true;
  // Textures are compared by id, not by pointer. A field added to Call that changes what is drawn
  // must be compared here and hashed in Add.
  return x.textureId == y.textureId && x.wholeSource == y.wholeSource && (x.wholeSource || SameRect(x.source, y.source)) &&
         x.keepTint == y.keepTint && x.blend == y.blend && x.ex == y.ex && x.mirrored == y.mirrored;
}

// The caller sets the clip and the draw blend mode first. `rounded` sends fills and copies through
// whole-pixel rectangles; lines keep their fractions.
void DrawList::PlayCall(SDL_Renderer* renderer, const Call& call, bool rounded) const {
  switch (call.kind) {
    case Kind::Fill:
      SetColor(renderer, call.color);
      if (!rounded) {
        SDL_RenderFillRectsF(renderer, &rectPool[call.first], static_cast<int>(call.count));
        return;
      }
      // Rectangles that round to nothing are skipped: from 10.1 to 10.4, both edges become 10.
      for (uint32_t i = 0; i < call.count; ++i)
        if (const SDL_Rect rect = Rounded(rectPool[call.first + i]); rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer, &rect);
      return;
    case Kind::Lines:
      SetColor(renderer, call.color);
      SDL_RenderDrawLinesF(renderer, &pointPool[call.first], static_cast<int>(call.count));
      return;
    case Kind::Copy: {
      // Tint, alpha and blend mode belong to the texture and last until changed, so they are set
      // before each copy. With `keepTint`, the texture is drawn with whatever it carries at that
      // moment.
      if (!call.keepTint) {
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        SDL_SetTextureBlendMode(call.texture, call.blend);
      }
      const SDL_Rect* source = call.wholeSource ? nullptr : &call.source;
      // Only the Ex calls take a flip, so `mirrored` shows only when `ex` is set too.
      const SDL_RendererFlip flip = call.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
      if (!rounded) {
        if (call.ex)
          SDL_RenderCopyExF(renderer, call.texture, source, &rectPool[call.first], 0.0, nullptr, flip);
        else
          SDL_RenderCopyF(renderer, call.texture, source, &rectPool[call.first]);
        return;
      }
      const SDL_Rect target = Rounded(rectPool[call.first]);
      if (target.w <= 0 || target.h <= 0) return;
      if (call.ex)
        SDL_RenderCopyEx(renderer, call.texture, source, &target, 0.0, nullptr, flip);
      else
        SDL_RenderCopy(renderer, call.texture, source, &target);
      return;
    }
  }
}

// Black bars on the sides the canvas leaves over: every pixel is filled once (a software renderer pays
// for each). A software renderer fills a bar thinner than a pixel on the pixel it lies in, which the
// canvas shares.
void DrawList::PlayBars(SDL_Renderer* renderer) const {
  const float right = canvasArea.x + canvasArea.w;
  const float bottom = canvasArea.y + canvasArea.h;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // A canvas from 230 to 770 in a window 1000 wide and just as high as the canvas gives bars 0 to
  // 230 and 770 to 1000; the top and bottom ones have no height and are skipped.
  const SDL_FRect bars[] = {{0.0f, 0.0f, canvasArea.x, h},
                            {right, 0.0f, w - right, h},
                            {0.0f, 0.0f, w, canvasArea.y},
                            {0.0f, bottom, w, h - bottom}};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_FRect& bar : bars)
    if (bar.w > 0.0f && bar.h > 0.0f) SDL_RenderFillRectF(renderer, &bar);
}

void DrawList::Play(SDL_Renderer* renderer) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The renderer keeps its clip from earlier drawing, and a leftover one would cut off the bars.
  SDL_RenderSetClipRect(renderer, nullptr);
  SetColor(renderer, under);
  SDL_RenderClear(renderer);
  if (canvasPixels.w <= 0 || canvasPixels.h <= 0) return;
  PlayBars(renderer);
  const bool rounded = CutsToPixels(renderer);
  const SDL_Rect* clip = nullptr;
  for (const Call& call : list) {
    // The clip is set only when it differs from the previous call's. `clip` starts null, so the
    // first call always sets its own.
    if (!clip || !SameRect(*clip, call.clip)) {
      clip = &call.clip;
      SDL_RenderSetClipRect(renderer, clip);
    }
    PlayCall(renderer, call, rounded);
  }
}

// Repaints only `area`, with the same steps and the same call order as Play, so overlapping
// translucent shapes blend alike. The renderer's clip is left narrowed afterwards.
void DrawList::PlayWithin(SDL_Renderer* renderer, const SDL_Rect& area) const {
  SDL_RenderSetClipRect(renderer, &area);
  // Without blending, the background replaces the old pixels even if its alpha is below 255. A
  // fill is used because SDL_RenderClear ignores the clip and would wipe the whole target.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SetColor(renderer, under);
  const SDL_FRect whole{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                        static_cast<float>(area.h)};
  SDL_RenderFillRectF(renderer, &whole);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (canvasPixels.w <= 0 || canvasPixels.h <= 0) return;
  PlayBars(renderer);
  const bool rounded = CutsToPixels(renderer);
  for (const Call& call : list) {
    // The bounds already lie within the call's clip, so a call that passes this test has a clip
    // that meets `area`, and the intersection below is not empty.
    if (!SDL_HasIntersection(&call.bounds, &area)) continue;
    const SDL_Rect clip = Inside(call.clip, area);
    SDL_RenderSetClipRect(renderer, &clip);
    PlayCall(renderer, call, rounded);
  }
}
