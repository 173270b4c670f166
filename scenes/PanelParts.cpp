// The panels' building pieces.
#include "scenes/PanelParts.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/Layout.h"
#include "scenes/Theme.h"

namespace PanelParts {

// Makes the objects that panels are composed of, in layers: Child makes an object, Box adds a
// rectangle and an image, and Tappable and TextButton add a listener. The coloured labels go
// through Inked, and Within or Fit then gives a label its rectangle. A panel starts with PanelRoot
// and then PanelFrame, and ScrollList rehouses a list that is already placed. At divides canvas
// units by pixelsPerUnit for positions, while sizes stay in canvas units.
Vector3 At(float x, float y) { return {x / Layout::pixelsPerUnit, y / Layout::pixelsPerUnit, 0.0f}; }

GameObject& Child(Scene& scene, std::string name, GameObject& parent, Vector3 position) {
  GameObject& object = scene.CreateObject(std::move(name), &parent);
  object.localPosition = position;
  return object;
}

GameObject& Box(Scene& scene, GameObject& parent, std::string name, Vector3 position, Vector2 size, std::string sprite) {
  GameObject& object = Child(scene, std::move(name), parent, position);
  object.AddComponent<RectTransform>().sizeDelta = size;
  object.AddComponent<Image>(std::move(sprite));
  return object;
}

namespace {
// Taken off the width once, so a centred caption keeps 6 units at each end: a button 72 wide gives
// its caption a box 60 wide.
constexpr float captionMargin = 12.0f;  // canvas units kept clear between a caption and its press's ends

Text& Inked(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text, Color ink) {
  Text& label = Text::AddLabel(parent, std::move(name), text, position, size);
  label.color = ink;
  return label;
}
}  // namespace

Text& Label(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text) {
  return Inked(parent, std::move(name), position, size, text, Theme::onDark.body);
}

Text& PaperLabel(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text) {
  return Inked(parent, std::move(name), position, size, text, Theme::onLight.body);
}

Text& PaperTitle(GameObject& parent, std::string name, Vector3 position, float size, std::string_view text) {
  return Inked(parent, std::move(name), position, size, text, Theme::onLight.title);
}

// Adds a RectTransform without looking for an existing one, so pass a label through Within or Fit
// once, not both; Fit already calls this.
Text& Within(Text& label, Vector2 box) {
  label.gameObject().AddComponent<RectTransform>().sizeDelta = box;
  return label;
}

Text& Fit(Text& label, Vector2 box) {
  Within(label, box).singleLine = true;
  return label;
}

// The press needs its rectangle before this call. Its size is copied here, so resizing the press
// later does not refit the caption.
Text& Caption(GameObject& press, std::string name, Vector3 position, float size, std::string_view text) {
  const auto* shape = press.GetComponent<RectTransform>();
  const Vector2 box = shape ? shape->sizeDelta : Vector2{};
  return Fit(Label(press, std::move(name), position, size, text), {box.x - captionMargin, box.y});
}

Text& Outlined(Text& label) {
  label.outlineColor = Theme::outline;
  label.outlineWidth = Theme::outlineWidth;
  return label;
}

GameObject& Tappable(Scene& scene, GameObject& parent, std::string name, Vector3 position, Vector2 size, std::string sprite,
                     std::function<void()> onTap) {
  GameObject& object = Box(scene, parent, std::move(name), position, size, std::move(sprite));
  OnTap(object, std::move(onTap));
  return object;
}

// Listeners add up on one Button: an opener built with a bare Button keeps it, and a second call
// adds an action without replacing the first.
Button& OnTap(GameObject& object, std::function<void()> onTap) {
  Button* button = object.GetComponent<Button>();
  if (!button) button = &object.AddComponent<Button>();
  button->AddListener(std::move(onTap));
  return *button;
}

Button& TextButton(Scene& scene, GameObject& parent, std::string name, std::string_view caption, Vector3 position,
                   Vector2 size, std::function<void()> onTap) {
  GameObject& object = Box(scene, parent, std::move(name), position, size, "button");
  Caption(object, "Label", {}, 22.0f, caption);
  Button& button = object.AddComponent<Button>();
  button.AddListener(std::move(onTap));
  return button;
}

ScrollView& ScrollList(Scene& scene, GameObject& content, float width, float top, float bottom) {
  GameObject& parent = *content.parent();
  // Read while the content is still among its siblings. The view is moved to this index and pushes
  // the content one further on, then the content leaves, so the order of the other siblings is
  // unchanged.
  const size_t place = content.GetSiblingIndex();
  GameObject& view = Child(scene, "List", parent, At(0.0f, (top + bottom) / 2.0f));
  view.AddComponent<RectTransform>().sizeDelta = {width, top - bottom};
  view.SetSiblingIndex(place);
  content.SetParent(&view, false);
  // The position was relative to the old parent and is now read relative to the view, so the
  // view's offset comes off. With top 292 and bottom -395 the view sits at -51.5, and content at
  // 250 becomes 301.5, the same spot on the panel.
  content.localPosition = content.localPosition - view.localPosition;
  ScrollView& scroll = view.AddComponent<ScrollView>();
  scroll.SetContent(content);
  return scroll;
}

GameObject& DimmedRoot(Scene& scene, GameObject& parent, std::string_view name) {
  GameObject& popup = scene.CreateObject(std::string(name), &parent);
  popup.AddComponent<RectTransform>().FillParent();
  Image& dim = popup.AddComponent<Image>("dim");
  dim.color = {0.0f, 0.0f, 0.0f, 0.6f};
  dim.blocksInput = true;
  // Children added later go under an inactive root, so the panel stays unseen until this object is
  // activated.
  popup.SetActive(false);
  return popup;
}

// Uses the last two names of the path: "Canvas/OverviewPopup/Popup" makes "OverviewPopup" under
// the given canvas and "Popup" inside it. The inner object is returned, so callers reach the
// panel's object through its parent.
GameObject& PanelRoot(Scene& scene, GameObject& canvas, ScenePath root) {
  return DimmedRoot(scene, scene.CreateObject(std::string(root.up().name()), &canvas), root.name());
}

namespace {
constexpr float titleDrop = 38.0f;   // from the paper's top edge down to the title's centre
constexpr float closeInset = 35.0f;  // from the paper's top and right edges to the close's centre
// Half of 60 is 30 against an inset of 35, which leaves the cross 5 units inside the paper's
// edges.
constexpr Vector2 closeSize{60.0f, 60.0f};
}  // namespace

// The paper is made first and the title and close are its siblings, not its children, so they are
// placed from the popup's centre. A 500 by 820 frame puts the title at y 372 and the close at
// (215, 375).
Frame PanelFrame(Scene& scene, GameObject& popup, Vector2 size, std::string_view title, std::function<void()> onClose,
                 float titleSize) {
  GameObject& box = Box(scene, popup, std::string(framePaper), {}, size, "panel");
  Text& heading = PaperTitle(popup, std::string(frameTitle), At(0, size.y / 2 - titleDrop), titleSize, title);
  Button* close = nullptr;
  if (onClose) {
    close = Tappable(scene, popup, std::string(frameClose), At(size.x / 2 - closeInset, size.y / 2 - closeInset), closeSize,
                     "CloseButton",
                     std::move(onClose))
                .GetComponent<Button>();
    close->cancel = true;
  }
  return {box, heading, close};
}

}  // namespace PanelParts
