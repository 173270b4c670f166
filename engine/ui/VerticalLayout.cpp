// Laying out a list's rows.
#include "engine/ui/VerticalLayout.h"

#include "engine/GameObject.h"

void VerticalLayout::Arrange() {
  size_t index = 0;
  GameObject& list = gameObject();
  for (size_t i = 0; i < list.childCount(); ++i) {
    GameObject& row = list.GetChild(i);
    if (!row.activeSelf()) continue;
    // Only active rows advance `index`: with spacing 2 and the middle of three rows hidden, the
    // others stand at 0 and -2.
    row.localPosition.y = RowY(index++);
  }
}
