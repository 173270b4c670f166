// Stacks the active children of its object downwards, `spacing` apart, in sibling order: a list whose
// rows come and go (the first row at the object's origin). Re-laid every frame, so a removed row
// leaves no gap from the next frame on.
#pragma once

#include "engine/Component.h"

class VerticalLayout : public Component {
 public:
  float spacing = 1.0f;  // local units between two rows

  // Where the row with `index` active rows above it stands.
  float RowY(size_t index) const { return -spacing * static_cast<float>(index); }
  void Arrange();

 protected:
  void Update() override { Arrange(); }
};
