// A banner's scene object: where the strip sits on the canvas, its look and its tap.
#include "engine/ads/BannerView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ads/Banner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"

namespace {
// The point of the canvas a banner at `position` is pinned to, and which point of the strip sits on it.
struct Pin {
  Vector2 canvasPoint;  // x right, y down
  Vector2 pivot;        // of the strip, y upwards
};

Pin PinOf(AdPosition position) {
  constexpr float w = Space::canvasWidth;
  constexpr float h = Space::canvasHeight;
  switch (position) {
    case AdPosition::Top: return {{w / 2.0f, 0.0f}, {0.5f, 1.0f}};
    case AdPosition::Bottom: return {{w / 2.0f, h}, {0.5f, 0.0f}};
    case AdPosition::TopLeft: return {{0.0f, 0.0f}, {0.0f, 1.0f}};
    case AdPosition::TopRight: return {{w, 0.0f}, {1.0f, 1.0f}};
    case AdPosition::BottomLeft: return {{0.0f, h}, {0.0f, 0.0f}};
    case AdPosition::BottomRight: return {{w, h}, {1.0f, 0.0f}};
    case AdPosition::Center: break;
  }
  return {{w / 2.0f, h / 2.0f}, {0.5f, 0.5f}};
}

// Screen pixels per canvas unit: the canvas is scaled to fit the screen with its aspect kept.
float PixelsPerCanvasUnit() {
  const float scale = std::min(static_cast<float>(Screen::width()) / Space::canvasWidth,
                               static_cast<float>(Screen::height()) / Space::canvasHeight);
  return scale > 0.0f ? scale : 1.0f;
}
}  // namespace

BannerView& BannerView::Build(Scene& scene, const std::shared_ptr<Banner>& banner) {
  GameObject& root = scene.CreateObject(objectName);
  scene.KeepAcrossLoads(root);
  const Pin pin = PinOf(banner->position());
  root.localPosition = {pin.canvasPoint.x, -pin.canvasPoint.y, 0.0f};
  RectTransform& rect = root.AddComponent<RectTransform>();
  const float perUnit = PixelsPerCanvasUnit();
  rect.sizeDelta = {static_cast<float>(banner->size().width) / perUnit, static_cast<float>(banner->size().height) / perUnit};
  rect.pivot = pin.pivot;
  root.AddComponent<Image>("ad_banner");
  const std::weak_ptr<Banner> weak = banner;
  root.AddComponent<Button>().AddListener([weak] {
    if (const auto live = weak.lock()) live->Click();
  });
  Text& label = Text::AddLabel(root, "Text", "Sponsored", {}, 24.0f);
  BannerView& view = root.AddComponent<BannerView>(weak, label);
  view.Refresh(*banner);
  return view;
}

void BannerView::Refresh(const Banner& banner) {
  label.SetText(banner.testAd() ? "Test ad" : "Sponsored");
  if (gameObject().activeSelf() != banner.onScreen()) gameObject().SetActive(banner.onScreen());
}

void BannerView::OnDestroy() {
  if (const auto live = shown.lock(); live && live->view == this) live->view = nullptr;
}
