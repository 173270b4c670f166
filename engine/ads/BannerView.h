// A banner as an object of the scene, so a front end draws and taps it like everything else: a root
// named "Banner" with a RectTransform (the strip, at its screen position), an Image and a Button
// whose click is the banner's Click. It is active only while the banner is on screen, survives scene
// loads with its banner, and goes when the banner is destroyed. Made by LocalAdSdk::CreateBanner.
//   Banner        Image "ad_banner", Button: click
//   Banner/Text   "Sponsored" ("Test ad" for test requests)
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ads/AdTypes.h"

class Banner;
class Scene;
class Text;

class BannerView : public Component {
 public:
  static constexpr const char* objectName = "Banner";

  // Builds the view of `banner` as the last root of `scene`, inactive until the banner is on screen.
  static BannerView& Build(Scene& scene, const std::shared_ptr<Banner>& banner);

  BannerView(std::weak_ptr<Banner> banner, Text& label) : shown(std::move(banner)), label(label) {}

  // The banner this object shows; null once it is gone.
  std::shared_ptr<Banner> banner() const { return shown.lock(); }

 protected:
  void OnDestroy() override;

 private:
  friend class Banner;
  // Follows the banner's state: active while on screen, the label of a test ad.
  void Refresh(const Banner& banner);

  std::weak_ptr<Banner> shown;
  Text& label;
};
