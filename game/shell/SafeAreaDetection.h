// Keeps its own rectangle inside the screen's safe area (clear of notches and rounded corners) by
// setting the rectangle's anchors whenever the safe area changes. The object needs a RectTransform
// before this component is added.
#pragma once

#include "engine/Component.h"
#include "engine/Screen.h"

class RectTransform;

class SafeAreaDetection : public Component {
 public:
  RectTransform* Panel = nullptr;
  ScreenRect LastSafeArea;  // in screen pixels; all 0 until the first apply

 protected:
  // Finds the rectangle and fits it at once.
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  void ApplySafeArea(ScreenRect area);
};
