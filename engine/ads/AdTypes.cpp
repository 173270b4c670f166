// Sizes, request keywords and sample unit ids of the advertising layer.
#include "engine/ads/AdTypes.h"

#include <algorithm>

AdSize AdSize::StripForWidth(int screenWidth, bool portrait) {
  // A strip about a sixth of the width high, kept between 50 and 90 pixels (32 in landscape).
  const int height = std::clamp(screenWidth / 6, portrait ? 50 : 32, 90);
  return {screenWidth, height};
}

bool AdLoadRequest::HasKeyword(std::string_view keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

namespace AdSamples {
std::string_view UnitId(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "local-sample/banner";
    case AdFormat::Interstitial: return "local-sample/interstitial";
    case AdFormat::Rewarded: return "local-sample/rewarded";
    case AdFormat::AppOpen: return "local-sample/app-open";
  }
  return {};
}
}  // namespace AdSamples
