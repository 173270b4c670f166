// Switches the adaptive banner on or off whenever the object it sits on becomes active.
#pragma once

#include "engine/Component.h"

class ShowBanner : public Component {
 public:
  // Through the constructor: the first OnEnable comes while the component is being added.
  explicit ShowBanner(bool isBannerShow = false) : isBannerShow(isBannerShow) {}

  bool isBannerShow;

 protected:
  void OnEnable() override;
};
