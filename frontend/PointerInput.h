// The pointer and keys turned into what the game sees: taps (a press and release without a drag
// between), scrolling (the wheel, a drag that follows the finger, Page Up/Down) and where it
// happened, and the point held down, for the pressed look. Everything is in canvas units.
#pragma once

#include <optional>
#include <vector>

#include "engine/Vector.h"

class PointerInput {
 public:
  static constexpr float dragThreshold = 10.0f;  // a press that moves further is a drag, not a tap
  static constexpr float wheelStep = 60.0f;       // per notch of the wheel
  static constexpr float pageStep = 600.0f;       // per Page Up/Down

  enum class Key { PageUp, PageDown };

  void Press(Vector2 point);
  void Move(Vector2 point);
  // A release that ends a press that never became a drag is a tap at `point`. Whether it landed on the
  // button it started on is for the caller, who knows the scene.
  std::optional<Vector2> Release(Vector2 point);
  // Forgets a press (the window lost the pointer).
  void Cancel() { pressed.reset(); }
  void Wheel(float notches);  // positive: away from the player, which moves the view up the stack
  void KeyPress(Key key);

  // Where the pointer went down, while it is held without dragging.
  std::optional<Vector2> heldAt() const { return pressed && !dragging ? pressed : std::nullopt; }
  std::optional<Vector2> pointer() const { return current; }
  struct Scrolled {
    float units = 0.0f;           // positive: the view moves down the stack or the list
    std::optional<Vector2> at;    // where the drag began or the wheel turned; none for the keys
  };
  // What was scrolled since the last call; `at` is where the latest of it happened.
  Scrolled TakeScroll();

 private:
  std::optional<Vector2> pressed;
  std::optional<Vector2> current;
  bool dragging = false;
  Scrolled scroll;
};
