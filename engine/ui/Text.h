// A text label. The text may carry <color=#RRGGBBAA>...</color> markup; the front end reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string_view initial) : text(initial) {}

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
  float fontSize = 24.0f;                      // canvas units

 private:
  std::string text;
  uint64_t textRevision = 0;
};
