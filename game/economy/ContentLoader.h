// Loads the whole of the game's content folder: the tuning data, the hero table, the reward tables
// and the shop's offers, each checked by its own loader, the tuning's prices and station speeds over
// every level (TuningCheck), and the hero ids the rewards name against the hero table. The first refusal is reported; nothing is written anywhere.
#pragma once

#include <filesystem>

#include "game/data/ConfigurationLoader.h"

namespace ContentLoader {

inline constexpr const char* configurationFile = "configuration.json";
inline constexpr const char* heroTableFile = "heroes.json";
inline constexpr const char* rewardsFile = "rewards.json";
inline constexpr const char* shopFile = "shop.json";

// The configuration with its tables, or the first loader's message ("<file>: <entry> <rule>").
[[nodiscard]] ConfigurationResult Load(const std::filesystem::path& folder);

}  // namespace ContentLoader
