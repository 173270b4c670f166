// A text label. The text may carry <color=#RRGGBBAA>...</color> markup; the front end reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"

class GameObject;

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string_view initial) : text(initial) {}
  Text(std::string_view initial, float size) : fontSize(size), text(initial) {}

  // A label on a new child object `name` of `parent`, placed at `position`.
  static Text& AddLabel(GameObject& parent, std::string name, std::string_view content, Vector3 position,
                        float fontSize);

  const std::string& GetText() const { return text; }
  // Changes the text; `revision` counts the changes so a front end can keep its rendering until then.
  void SetText(std::string_view value) {
    if (value == text) return;
    text.assign(value);
    ++textRevision;
  }
  uint64_t revision() const { return textRevision; }

  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};  // transparent: no outline
  float outlineWidth = 2.0f;                   // canvas units, drawn when the outline colour shows
  float fontSize = 24.0f;                      // canvas units
  // Where the lines sit across the object's rectangle; without a rectangle, about its point.
  enum class Alignment { Left, Centre, Right };
  Alignment alignment = Alignment::Centre;
  // How a label in a rectangle fits it (a label without one is drawn as it is): laid out at its size, on
  // one line when `singleLine` (a name, a number) or else wrapped at the rectangle's width; while it
  // does not fit it shrinks, down to `minFontSize`, and what still does not fit is cut with an ellipsis.
  bool singleLine = false;
  float minFontSize = 14.0f;  // canvas units

 private:
  std::string text;
  uint64_t textRevision = 0;
};
