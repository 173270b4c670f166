// Labels laid out in a Layout::Place: one line in a rectangle that shrinks to fit it, in the theme's
// colours for dark surfaces (the bars, the buttons, the tower).
#pragma once

#include <string>
#include <string_view>

#include "scenes/Layout.h"

class GameObject;
class Text;

namespace PlacedLabel {
// A label `name` of `parent` in `place`.
Text& Add(GameObject& parent, std::string name, Layout::Place place, float fontSize, std::string_view text = "");
// The same with the theme's outline, for a label over pictures (a station's labels over the floors' art).
Text& Outlined(GameObject& parent, std::string name, Layout::Place place, float fontSize, std::string_view text = "");
// A top-bar button's "Caption" under its picture, whose centre is the button's point.
Text& Caption(GameObject& button, std::string_view text);
}  // namespace PlacedLabel
