// The bottom bar and its buttons.
#include "scenes/BottomBar.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PanelParts.h"
#include "scenes/PlacedLabel.h"

GameObject& BottomBar::Build(Scene& scene, GameObject& canvas) {
  const Vector3 centre{Layout::canvasWidth / Layout::pixelsPerUnit / 2.0f,
                       -Layout::canvasHeight / Layout::pixelsPerUnit + Layout::bottomBarHeight / 2.0f, 0.0f};
  GameObject& bar = PanelParts::Box(scene, canvas, "BottomBar", centre,
                                    {Layout::canvasWidth, Layout::bottomBarHeight * Layout::pixelsPerUnit}, "BottomBar");
  bar.GetComponent<Image>()->blocksInput = true;
  return bar;
}

GameObject& BottomBar::AddButton(Scene& scene, GameObject& bar, Layout::BarSlot slot, std::string name, std::string sprite,
                                 std::string_view caption, std::function<void()> onTap, GameObject** marker) {
  // The bar's children are placed from the bar's centre.
  const Vector3 position = Layout::BarButton(slot) - bar.localPosition;
  GameObject& button = PanelParts::Tappable(scene, bar, std::move(name), position, Layout::barButtonSize, std::move(sprite),
                                            std::move(onTap));
  PlacedLabel::Add(button, "Caption", Layout::barCaption, Layout::barCaptionFontSize, caption);
  GameObject& dot = PanelParts::Box(scene, button, "Marker", PanelParts::At(Layout::barMarkerX, Layout::barMarkerY),
                                    {18.0f, 18.0f}, "Badge");
  dot.SetActive(false);
  if (marker) *marker = &dot;
  return button;
}
