// Fuzz target: the loaders of the reward tables, the shop's offers and the hero table. The first
// byte picks the loader, the rest is the text. No text may crash a loader; a refusal always says
// why; a text that loads is written again in JSON's plain form, which loads too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "game/data/HeroTableLoader.h"
#include "game/data/RewardTablesLoader.h"

namespace {

// True when `text` loads with the picked loader; aborts on a refusal without a reason.
bool Loads(uint8_t pick, std::string_view text) {
  std::string error;
  bool loaded = false;
  switch (pick % 3) {
    case 0: {
      const auto result = RewardTablesLoader::RewardsFromText(text, "rewards.json");
      loaded = result.table.has_value();
      error = result.error;
      break;
    }
    case 1: {
      const auto result = RewardTablesLoader::ShopFromText(text, "shop.json");
      loaded = result.table.has_value();
      error = result.error;
      break;
    }
    default: {
      const auto result = HeroTableLoader::LoadFromText(text, "heroes.json");
      loaded = result.table.has_value();
      error = result.error;
      break;
    }
  }
  if (!loaded && error.empty()) std::abort();
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!Loads(data[0], text)) return 0;
  const std::string plain = nlohmann::ordered_json::parse(text).dump();
  if (!Loads(data[0], plain)) std::abort();
  return 0;
}
