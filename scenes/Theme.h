// The game's look for what a player reads: one set of text colours for the two kinds of surface a label
// sits on, so every panel and station label takes its colours from here and none picks its own.
//
// Light surfaces are the cream panels, cards and rows; dark surfaces are the tower's background, the
// top and bottom bars and the buttons. Each colour meets a contrast of at least 4.5:1 against the
// surfaces of its kind (WCAG 2 AA for body text); the layout check holds every label to that.
#pragma once

#include "engine/Color.h"

namespace Theme {

// A colour from its #RRGGBB code, opaque.
constexpr Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// The surfaces themselves, as the sprites paint them (for the check and for plain rectangles).
inline constexpr Color lightSurface = Hex(0xfdf2e9);  // the panel's paper
inline constexpr Color darkSurface = Hex(0x29303d);   // the tower's background and the bars

// Text on light surfaces.
struct Ink {
  Color title;
  Color body;
  Color gain;      // what a purchase adds
  Color cost;      // what it takes, a shortfall
  Color disabled;  // an option that cannot be taken now
};
inline constexpr Ink onLight{Hex(0x5c2e0d), Hex(0x3b1f0a), Hex(0x1e7a3a), Hex(0xa93226), Hex(0x6b6b6b)};
// Text on dark surfaces and on buttons.
inline constexpr Ink onDark{Hex(0xffffff), Hex(0xffffff), Hex(0x82e0aa), Hex(0xf5b7b1), Hex(0xc0c0c0)};

// The outline that keeps a label legible where it crosses pictures (station labels over the floors'
// art): drawn round the letters, it is the backdrop the letters are read against.
inline constexpr Color outline{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr float outlineWidth = 2.0f;  // canvas units

}  // namespace Theme
