// A colour as four single-precision channels (red, green, blue, alpha), each 0..1, and how light
// the eye finds it: WCAG 2's relative luminance and the contrast ratio of two colours.
#pragma once

#include <algorithm>
#include <cmath>

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

// 0 for black to 1 for white, from the sRGB channels (alpha is not looked at).
inline float RelativeLuminance(Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// From 1 (the same lightness) to 21 (black on white); text reads at 4.5 or more.
inline float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
