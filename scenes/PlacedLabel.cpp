// Labels in their places.
#include "scenes/PlacedLabel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"

namespace PlacedLabel {

Text& Add(GameObject& parent, std::string name, Layout::Place place, float fontSize, std::string_view text) {
  Text& label = Text::AddLabel(parent, std::move(name), text, place.centre, fontSize);
  label.gameObject().AddComponent<RectTransform>().sizeDelta = place.size;
  label.singleLine = true;
  label.color = Theme::onDark.body;
  return label;
}

Text& Outlined(GameObject& parent, std::string name, Layout::Place place, float fontSize, std::string_view text) {
  Text& label = Add(parent, std::move(name), place, fontSize, text);
  label.outlineColor = Theme::outline;
  label.outlineWidth = Theme::outlineWidth;
  return label;
}

Text& Caption(GameObject& button, std::string_view text) {
  // The button's children are placed from its rectangle's middle, its picture's centre. The caption
  // stands on the top bar's own dark strip, so it needs no outline.
  return Add(button, "Caption", {{0.0f, -Layout::captionGap, 0.0f}, Layout::captionSize}, Layout::captionFontSize,
                  text);
}

}  // namespace PlacedLabel
