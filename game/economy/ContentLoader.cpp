// Loads the content folder's files in the order their checks need: the tuning whole (its fields,
// then its formulas over every level), the reward tables before the hero table, which checks the
// hero ids they hand out.
#include "game/economy/ContentLoader.h"

#include "game/data/HeroTableLoader.h"
#include "game/data/RewardTablesLoader.h"
#include "game/economy/TuningCheck.h"

ConfigurationResult ContentLoader::Load(const std::filesystem::path& folder) {
  const std::filesystem::path tuning = folder / configurationFile;
  ConfigurationResult loaded = ConfigurationLoader::Load(tuning);
  if (!loaded.configuration) return loaded;
  if (const std::string broken = TuningCheck::FirstBroken(*loaded.configuration); !broken.empty())
    return {std::nullopt, tuning.string() + ": " + broken};
  TableResult<RewardTables> rewards = RewardTablesLoader::LoadRewards(folder / rewardsFile);
  if (!rewards.table) return {std::nullopt, rewards.error};
  TableResult<ShopTable> shop = RewardTablesLoader::LoadShop(folder / shopFile);
  if (!shop.table) return {std::nullopt, shop.error};
  const std::vector<int32_t> heroIds = RewardTablesLoader::HeroIds(*rewards.table);
  HeroTableResult heroes = HeroTableLoader::Load(folder / heroTableFile, heroIds);
  if (!heroes.table) return {std::nullopt, heroes.error};
  loaded.configuration->heroes = std::move(*heroes.table);
  loaded.configuration->rewards = std::move(*rewards.table);
  loaded.configuration->shop = std::move(*shop.table);
  return loaded;
}
