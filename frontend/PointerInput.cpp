// Presses, drags, the wheel and the scrolling keys.
#include "frontend/PointerInput.h"

#include <cmath>
#include <utility>

void PointerInput::Press(Vector2 point) {
  pressed = point;
  current = point;
  dragging = false;
}

void PointerInput::Move(Vector2 point) {
  if (pressed) {
    if (!dragging && std::hypot(point.x - pressed->x, point.y - pressed->y) > dragThreshold) dragging = true;
    // The stack follows the finger: pulling it up moves the view down.
    if (dragging && current) {
      scroll.units += current->y - point.y;
      scroll.at = pressed;  // the list the finger went down on follows it
    }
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

void PointerInput::Wheel(float notches) {
  scroll.units -= notches * wheelStep;
  scroll.at = current;
}

void PointerInput::KeyPress(Key key) {
  switch (key) {
    case Key::PageUp: scroll.units -= pageStep; break;
    case Key::PageDown: scroll.units += pageStep; break;
  }
  scroll.at.reset();
}

PointerInput::Scrolled PointerInput::TakeScroll() { return std::exchange(scroll, {}); }
