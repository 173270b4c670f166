// Rendered labels kept between frames: one entry per label, rendered again only when what it shows
// changes (its text, size, colours, outline, wrapping width or the rectangle it must fit), and let go once its label is no longer
// drawn: it holds no more than the labels of the last frame. Generic in what a rendering is, so it can
// be checked without a renderer.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Color.h"

// Everything a label's rendering depends on.
struct LabelLook {
  uint64_t revision = 0;  // the Text's change counter: a cheap first test
  std::string text;       // also compared, so a new label at a freed label's address is not mistaken for it
  int pixelSize = 0;
  Color color;
  Color outlineColor;
  int outlinePixels = 0;
  int wrapPixels = 0;
  int alignment = 0;
  // The rectangle the label must fit, in pixels (0 x 0: none, drawn at its size and wrapped at
  // `wrapPixels`), the smallest size it may shrink to, and whether it keeps to one line.
  int fitWidth = 0;
  int fitHeight = 0;
  int minPixelSize = 0;
  bool singleLine = false;
  friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

template <class Rendering>
class LabelCache {
 public:
  // The rendering of `owner`'s label as `look` shows it, made by `render(look)` when the label is new
  // or its look changed since the last call.
  template <class Render>
  const Rendering& Get(const void* owner, const LabelLook& look, Render&& render) {
    Entry& entry = entries[owner];
    entry.used = true;
    if (!entry.made || !(entry.look.revision == look.revision && entry.look == look)) {
      entry.rendering = render(look);
      entry.look = look;
      entry.made = true;
      ++renders;
    }
    return entry.rendering;
  }

  // Ends a frame: labels not drawn in it are dropped.
  void Sweep() {
    std::erase_if(entries, [](const auto& item) { return !item.second.used; });
    for (auto& [owner, entry] : entries) entry.used = false;
  }

  size_t size() const { return entries.size(); }
  uint64_t renderCount() const { return renders; }  // how many renderings were made in all

 private:
  struct Entry {
    LabelLook look;
    Rendering rendering{};
    bool made = false;
    bool used = false;
  };
  std::unordered_map<const void*, Entry> entries;
  uint64_t renders = 0;
};
