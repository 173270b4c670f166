// The notifications every shown ad sends, banner or full screen, kept together so that letting go
// of an ad can drop them all at once.
#pragma once

#include <functional>

#include "engine/ads/AdTypes.h"

struct AdEvents {
  std::function<void(const AdEarnings&)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;  // the ad's full-screen content came up
  std::function<void()> onClosed;  // and went away again

  void Clear() { *this = {}; }
};
