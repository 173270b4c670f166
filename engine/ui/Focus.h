// Keyboard focus inside the panel on top: which panel that is, which of its buttons a player can
// reach, in reading order, and how the focus keys move among them.
#pragma once

#include <vector>

class GameObject;
class Scene;

// The panel on top: the topmost (in draw order) active, enabled input-blocking image whose rectangle
// holds the canvas's centre, as an open panel's or dialog's dim does (a bar along an edge does not).
// nullptr when no panel is open.
GameObject* TopmostPanel(const Scene& scene);

// The buttons in `panel`'s subtree that a player can reach: those the hit-test reaches at their drawn
// centre (interactable or not: a disabled one is focused, though pressing it does nothing) and those
// a scroll brings out (TapTarget::offCanvas). In reading order: rows from top to bottom, left to
// right within a row; two buttons share a row when their centres lie less than half the shorter
// one's height apart.
std::vector<GameObject*> FocusOrder(const Scene& scene, const GameObject& panel);

// Where a focus key moves: along the reading order (Tab, Shift+Tab, Right, Left), or to the nearest
// button across in the row above or below (Up, Down). Every move wraps around at either end.
enum class FocusMove { Next, Previous, RowUp, RowDown };

// Where the focus starts in `order`: its first button that is not a cancel (so Enter does the
// panel's work rather than closing it), else its first; nullptr when `order` is empty.
GameObject* FirstFocus(const std::vector<GameObject*>& order);
// The button `move` goes to from `current` in `order` (as FocusOrder gives it); FirstFocus when
// `current` is not in `order`.
GameObject* NextFocus(const std::vector<GameObject*>& order, const GameObject* current, FocusMove move);
