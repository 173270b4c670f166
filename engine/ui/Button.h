// A button: click listeners, run in the order they were added when the button is clicked.
#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

class Button final : public Component {
 public:
  bool CatchesPoints() const override { return true; }
  bool interactable = true;
  // The button that Escape taps when it is the topmost active one: a panel's close or cancel.
  bool cancel = false;
  // How the front end tints the button's image while it is held down, and while it is not interactable.
  Color pressedTint{0.75f, 0.75f, 0.75f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};

  void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners.clear(); }

  // Runs the listeners when the button is interactable, enabled and its object active in the hierarchy;
  // reports whether it did. Listeners added or removed by a listener take effect from the next click.
  bool Click();

 private:
  std::vector<std::function<void()>> listeners;
};
