// Redrawing the kept picture where a frame changed it.
#include "frontend/RetainedCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {
int64_t Area(const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}
}  // namespace

RetainedCanvas::RetainedCanvas(SDL_Renderer* renderer, Keep where) : renderer(renderer), where(where) {
  SDL_RendererInfo info{};
  software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A GPU renderer's clip is a scissor test, which keeps or drops whole pixels of the same drawing.
// SDL's software renderer starts a clipped line or stretched copy at the clip's edge, and blends a
// clipped picture there differently (measured on the game's sprites; the letters' textures, plain
// fills and copies without blending come out the same).
bool RetainedCanvas::CutsExactly(const DrawList::Call& call) const {
  if (!software) return true;
  switch (call.kind) {
    case DrawList::Kind::Fill: return true;
    case DrawList::Kind::Lines: return false;
    case DrawList::Kind::Copy: return call.unscaled && !call.ex && (call.keepTint || call.blend == SDL_BLENDMODE_NONE);
  }
  return false;
}

RetainedCanvas::~RetainedCanvas() {
  if (picture) SDL_DestroyTexture(picture);
}

void RetainedCanvas::Forget() { kept = false; }

// Places that overlap, or whose surrounding rectangle is no larger than the two, become that rectangle.
void RetainedCanvas::AddArea(SDL_Rect area) {
  if (area.w <= 0 || area.h <= 0) return;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      const SDL_Rect both = Union(areas[i], area);
      if (!SDL_HasIntersection(&areas[i], &area) && Area(both) > Area(areas[i]) + Area(area)) continue;
      area = both;
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  areas.push_back(area);
  if (areas.size() <= maxAreas) return;
  for (const SDL_Rect& other : areas) area = Union(area, other);
  areas.assign(1, area);
}

void RetainedCanvas::FindChanges(const DrawList& frame) {
  const auto& before = last.calls();
  const auto& now = frame.calls();
  for (auto& [hash, bucket] : byHash) bucket.calls.clear(), bucket.next = 0;
  for (uint32_t i = 0; i < before.size(); ++i) byHash[before[i].hash].calls.push_back(i);
  matched.assign(before.size(), false);
  // Each call matches the first equal one of the last frame after the last call matched, so the
  // matched calls come in the same order in both frames.
  int64_t lastMatched = -1;
  for (uint32_t i = 0; i < now.size(); ++i) {
    bool found = false;
    if (auto bucket = byHash.find(now[i].hash); bucket != byHash.end()) {
      Bucket& calls = bucket->second;
      while (calls.next < calls.calls.size() && calls.calls[calls.next] <= lastMatched) ++calls.next;
      for (size_t k = calls.next; !found && k < calls.calls.size(); ++k) {
        const uint32_t j = calls.calls[k];
        if (!frame.Same(i, last, j)) continue;
        found = true;
        matched[j] = true;
        lastMatched = j;
        calls.next = k + 1;
      }
    }
    if (!found) AddArea(now[i].bounds);
  }
  for (uint32_t j = 0; j < before.size(); ++j)
    if (!matched[j]) AddArea(before[j].bounds);
  // A call that a clip cuts differently from a whole drawing is drawn whole wherever it is drawn
  // again, so that it lands on the same pixels.
  for (bool grown = !areas.empty(); grown;) {
    grown = false;
    for (const DrawList::Call& call : now) {
      if (CutsExactly(call)) continue;
      for (const SDL_Rect& area : areas) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&area, &call.bounds, &both) || SDL_memcmp(&both, &call.bounds, sizeof both) == 0) continue;
        AddArea(call.bounds);
        grown = true;
        break;
      }
    }
  }
  // Hash lists of calls that are gone are let go once they outnumber the live ones.
  if (byHash.size() > 2 * before.size() + 64) std::erase_if(byHash, [](const auto& item) { return item.second.calls.empty(); });
}

bool RetainedCanvas::Target(const DrawList& frame) {
  if (where == Keep::OnOutput) return true;
  if (picture && (keptWidth != frame.outputWidth() || keptHeight != frame.outputHeight())) {
    SDL_DestroyTexture(picture);
    picture = nullptr;
  }
  if (!picture && frame.outputWidth() > 0 && frame.outputHeight() > 0) {
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame.outputWidth(),
                                frame.outputHeight());
    keptWidth = frame.outputWidth();
    keptHeight = frame.outputHeight();
  }
  return picture && SDL_SetRenderTarget(renderer, picture) == 0;
}

bool RetainedCanvas::Update(DrawList& frame) {
  areas.clear();
  redrawn = 0;
  if (where == Keep::OnOutput) SDL_GetRendererOutputSize(renderer, &keptWidth, &keptHeight);
  const bool sameGround = kept && keptWidth == frame.outputWidth() && keptHeight == frame.outputHeight() &&
                          SDL_memcmp(&last.canvas(), &frame.canvas(), sizeof(SDL_FRect)) == 0 &&
                          last.background().r == frame.background().r && last.background().g == frame.background().g &&
                          last.background().b == frame.background().b && last.background().a == frame.background().a;
  if (!sameGround) {
    if (!Target(frame)) {
      kept = false;
      return false;
    }
    frame.Play(renderer);
    areas.push_back({0, 0, frame.outputWidth(), frame.outputHeight()});
  } else {
    FindChanges(frame);
    if (!areas.empty() && !Target(frame)) {
      kept = false;
      return false;
    }
    for (const SDL_Rect& area : areas) frame.PlayWithin(renderer, area);
  }
  if (where == Keep::InTexture) SDL_SetRenderTarget(renderer, nullptr);
  for (const SDL_Rect& area : areas) redrawn += Area(area);
  kept = true;
  std::swap(last, frame);
  return true;
}

void RetainedCanvas::Show() {
  if (!picture) return;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
}
