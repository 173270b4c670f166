// The pieces the game scene's panels are built from: positions on a panel, boxes, labels in the
// theme's colours, buttons with a caption, and the hidden full-screen root every panel opens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Vector.h"
#include "scenes/ScenePath.h"

class Button;
class GameObject;
class Scene;
class ScrollView;
class Text;

namespace PanelParts {
// A position on a panel in canvas units from its centre, y upwards, in the canvas root's units.
Vector3 At(float x, float y);
// A plain child at `position`.
GameObject& Child(Scene& scene, std::string name, GameObject& parent, Vector3 position = {});
// A child with a rectangle of `size` canvas units and an image of `sprite`.
GameObject& Box(Scene& scene, GameObject& parent, std::string name, Vector3 position, Vector2 size, std::string sprite);
// A label on a dark surface or a button, in the theme's text for dark surfaces.
Text& Label(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text = "");
// A label on the panel's paper, a card or a row, in the theme's body text for light surfaces.
Text& PaperLabel(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text = "");
// A panel's title on its paper.
Text& PaperTitle(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text = "");
// `label` wrapped within a rectangle of `box` canvas units about its point: a sentence on a dialog.
Text& Within(Text& label, Vector2 box);
// `label` on one line in a rectangle of `box` canvas units about its point, which the front end
// shrinks it to fit: a name, a number, a caption on a press.
Text& Fit(Text& label, Vector2 box);
// A caption on the press `press` (a box with a rectangle): white, on one line, fitted to the press's
// width.
Text& Caption(GameObject& press, std::string name, Vector3 position, float size, std::string_view text = "");
// `label` with the theme's outline round its letters, for a label that crosses a picture.
Text& Outlined(Text& label);
// A box that runs `onTap` when tapped.
GameObject& Tappable(Scene& scene, GameObject& parent, std::string name, Vector3 position, Vector2 size, std::string sprite,
                     std::function<void()> onTap);
// Makes a tap on `object` run `onTap` too, through its Button (added when it has none).
Button& OnTap(GameObject& object, std::function<void()> onTap);
// A box with a centred caption that runs `onTap`.
Button& TextButton(Scene& scene, GameObject& parent, std::string name, std::string_view caption, Vector3 position,
                   Vector2 size, std::function<void()> onTap);
// `name` under `parent`: hidden, with a full-screen dim that blocks input to what lies under it.
GameObject& DimmedRoot(Scene& scene, GameObject& parent, std::string_view name = "Popup");
// Puts `content`, a list on a panel, in a scroll view "List" that takes its place among its siblings:
// the view shows it from height `top` down to `bottom` (canvas units from the parent's centre, y
// upwards, as for At) across `width`; at the top of the scroll the list stands where it stood.
ScrollView& ScrollList(Scene& scene, GameObject& content, float width, float top, float bottom);
// The DimmedRoot at `root` ("Canvas/<panel>/<root>"): its parent, the panel's object, under `canvas`.
GameObject& PanelRoot(Scene& scene, GameObject& canvas, ScenePath root);

// The names of a frame's children under its panel's root: Paths::shop / frameClose.
inline constexpr std::string_view framePaper = "Panel";
inline constexpr std::string_view frameTitle = "Title";
inline constexpr std::string_view frameClose = "Close";
// What every panel opens with, as PanelFrame makes it on the panel's dimmed root.
struct Frame {
  GameObject& box;  // "Panel": the paper of the frame's size, centred on the screen
  Text& title;      // "Title": centred a fixed drop below the paper's top edge
  Button* close;    // "Close": the cross inset from the paper's top-right corner, a cancel; null for none
};
// The first children of `popup`: the paper of `size`, its `title` of `titleSize` and, when `onClose`
// is given, the close that runs it. The title and the close are placed from `size`, so every panel
// has them at the same place relative to its corner.
Frame PanelFrame(Scene& scene, GameObject& popup, Vector2 size, std::string_view title, std::function<void()> onClose,
                 float titleSize = 34.0f);
}  // namespace PanelParts
