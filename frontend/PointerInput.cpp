// Presses, drags, the wheel and the scrolling keys.
#include "frontend/PointerInput.h"

#include <cmath>

void PointerInput::Press(Vector2 point) {
  pressed = point;
  current = point;
  dragging = false;
}

void PointerInput::Move(Vector2 point) {
  if (pressed) {
    if (!dragging && std::hypot(point.x - pressed->x, point.y - pressed->y) > dragThreshold) dragging = true;
    // The stack follows the finger: pulling it up moves the view down.
    if (dragging && current) scroll += current->y - point.y;
  }
  current = point;
}

std::optional<Vector2> PointerInput::Release(Vector2 point) {
  Move(point);
  const bool tap = pressed && !dragging;
  pressed.reset();
  dragging = false;
  return tap ? std::optional<Vector2>(point) : std::nullopt;
}

void PointerInput::Wheel(float notches) { scroll -= notches * wheelStep; }

void PointerInput::KeyPress(Key key) {
  switch (key) {
    case Key::PageUp: scroll -= pageStep; break;
    case Key::PageDown: scroll += pageStep; break;
  }
}

float PointerInput::TakeScroll() {
  const float taken = scroll;
  scroll = 0.0f;
  return taken;
}
