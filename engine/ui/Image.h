// An image: a named sprite tinted by a colour, shown up to its fill amount. Hiding it is SetEnabled(false).
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Component.h"

class Image final : public Component {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

  bool CatchesPoints() const override { return true; }

  std::string sprite;  // how a name looks is the front end's business
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Catches every tap on its rectangle, so nothing drawn under it can be tapped (a panel's dim).
  bool blocksInput = false;

  // Which way a part fill grows: from `fillOrigin`, across (Horizontal) or up and down (Vertical).
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  // Start: the left or bottom edge; End: the right or top edge
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;

  float fillAmount() const { return fill; }
  // Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float amount) { fill = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f; }

 private:
  float fill = 1.0f;
};
