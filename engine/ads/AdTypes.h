// The plain values of the advertising layer: formats, banner positions and sizes, load requests,
// failures, earnings and rewards, and the provider's sample unit ids and test keyword.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// Where a banner sits on the screen, in the provider's own numbering.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// A banner's size in screen pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const AdSize&, const AdSize&) = default;

  static constexpr AdSize Strip() { return {320, 50}; }
  static constexpr AdSize Rectangle() { return {300, 250}; }
  // A strip as wide as the screen; the height follows the width and the orientation.
  static AdSize StripForWidth(int screenWidth, bool portrait);
};

struct AdLoadRequest {
  std::vector<std::string> keywords;
  bool HasKeyword(std::string_view keyword) const;
};

struct AdFailure {
  std::string message;
};

// What an impression earned, in millionths of the currency.
struct AdEarnings {
  int64_t micros = 0;
  std::string currency;  // three-letter code, "USD"
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

namespace AdSamples {
// A request carrying this keyword gets test ads, marked as such on the card.
inline constexpr std::string_view testKeyword = "local-test-ad";
// Unit ids that always serve, for development and tests.
std::string_view UnitId(AdFormat format);
}  // namespace AdSamples
