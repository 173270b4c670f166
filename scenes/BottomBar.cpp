// The bottom bar and its buttons.
#include "scenes/BottomBar.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/PlacedLabel.h"

GameObject& BottomBar::Build(Scene& scene, GameObject& canvas) {
  // Positions count from the canvas's top-left corner with y upwards, so the bottom edge is minus
  // the height, and half the bar is added to reach its centre. A canvas 800 pixels high at 100 per
  // unit with a bar 1 unit high would give -8 + 0.5 = -7.5. The bar's height is in world units, so
  // the box size below multiplies it back to pixels.
  const Vector3 centre{Layout::canvasWidth / Layout::pixelsPerUnit / 2.0f,
                       -Layout::canvasHeight / Layout::pixelsPerUnit + Layout::bottomBarHeight / 2.0f, 0.0f};
  GameObject& bar = PanelParts::Box(scene, canvas, std::string(Paths::bottomBar.name()), centre,
                                    {Layout::canvasWidth, Layout::bottomBarHeight * Layout::pixelsPerUnit}, "BottomBar");
  bar.GetComponent<Image>()->blocksInput = true;
  return bar;
}

GameObject& BottomBar::AddButton(Scene& scene, GameObject& bar, Layout::BarSlot slot, std::string name, std::string sprite,
                                 std::string_view caption) {
  // The bar's children are placed from the bar's centre.
  const Vector3 position = Layout::BarButton(slot) - bar.localPosition;
  GameObject& button = PanelParts::Box(scene, bar, std::move(name), position, Layout::barButtonSize, std::move(sprite));
  button.AddComponent<Button>();
  PlacedLabel::Add(button, "Caption", Layout::barCaption, Layout::barCaptionFontSize, caption);
  // The chest panel finds this dot by markerName to show a ready chest, so the object's name is
  // part of the contract.
  PanelParts::Box(scene, button, std::string(markerName), PanelParts::At(Layout::barMarkerX, Layout::barMarkerY), {18.0f, 18.0f},
                  "Badge")
      .SetActive(false);
  return button;
}
