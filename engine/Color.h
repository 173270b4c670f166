// A colour as four single-precision channels (red, green, blue, alpha), each 0..1.
#pragma once

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  friend bool operator==(const Color&, const Color&) = default;
};
