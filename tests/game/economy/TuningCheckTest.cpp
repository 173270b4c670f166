// Tests of the content folder's load with tunings whose fields pass one by one but whose formulas,
// played over every level, overflow a price or stop a station.
#include "game/economy/ContentLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/economy/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kShipped = TALLORDER_CONTENT_DIR;

// A copy of the shipped content folder whose configuration.json has `changes` (pointer, value) applied.
class ChangedContent {
 public:
  explicit ChangedContent(const std::vector<std::pair<std::string, Json>>& changes) {
    for (const char* file : {ContentLoader::heroTableFile, ContentLoader::rewardsFile, ContentLoader::shopFile})
      fs::copy_file(kShipped / file, folder / file);
    std::ifstream in(kShipped / ContentLoader::configurationFile);
    Json tuning = Json::parse(in);
    for (const auto& [pointer, value] : changes) tuning[Json::json_pointer(pointer)] = value;
    std::ofstream(folder / ContentLoader::configurationFile) << tuning.dump(2);
  }
  ConfigurationResult Load() const { return ContentLoader::Load(folder.path()); }
  std::string Refusal(const std::string& rule) const {
    return (folder / ContentLoader::configurationFile).string() + ": " + rule;
  }

 private:
  TempFolder folder;
};

TEST(TuningCheckTest, TheShippedContentPassesTheWholeCheck) {
  const ConfigurationResult loaded = ChangedContent({}).Load();
  EXPECT_TRUE(loaded.configuration.has_value()) << loaded.error;
}

struct RefusedCase {
  std::vector<std::pair<std::string, Json>> changes;
  std::string rule;
};

TEST(TuningCheckTest, RefusesTuningsThatOverflowAPriceOrStopAStation) {
  const std::vector<RefusedCase> cases = {
      // 60 * 2^L passes the largest double from L = 1019 on.
      {{{"/elevator/upgradePriceFactor", 100}, {"/elevator/maxLevel", 1200}},
       "elevator.upgradePriceFactor makes the upgrade prices from level 1019 too large to represent (elevator.maxLevel 1200)"},
      {{{"/restaurant/upgradePriceFactor", 100}, {"/restaurant/maxLevel", 1100}},
       "restaurant.upgradePriceFactor makes the upgrade prices from level 1018 too large to represent (restaurant.maxLevel 1100)"},
      // One floor of one level buys no upgrades; its price alone overflows on the twelfth floor.
      {{{"/kitchen/unlockPriceFactor", 1e30}, {"/kitchen/maxLevel", 1}},
       "kitchen.unlockPriceFactor makes the price of floor 12 too large to represent"},
      // A waiter who carries 0.4 of a dish carries nothing.
      {{{"/restaurant/loadFactor", 0.5}},
       "restaurant.loadFactor gives a waiter's load of 0 at level 1; it must be at least 1 and finite"},
      {{{"/restaurant/loadFactor", 0}},
       "restaurant.loadFactor gives a waiter's load of 0 at level 1; it must be at least 1 and finite"},
      // 90 per 1000 s rounds to no loading at all.
      {{{"/elevator/baseLoadingTime", 1000}},
       "elevator.baseLoadingTime gives a loading speed of 0 at level 1; it must be at least 1 and finite"},
      {{{"/restaurant/baseLoadingTime", 1000}},
       "restaurant.baseLoadingTime gives a loading speed of 0 at level 1; it must be at least 1 and finite"},
      // 70 per 1000 s on the first floor.
      {{{"/kitchen/baseCookingTime", 1000}},
       "kitchen.baseCookingTime gives a cooking speed of 0 at level 1 on floor 1; it must be at least 1 and finite"},
      {{{"/elevator/baseMovementSpeed", 0.001}},
       "elevator.baseMovementSpeed gives a movement speed of 0 at level 1; it must be greater than 0 and finite"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.rule);
    const ChangedContent content(c.changes);
    const ConfigurationResult loaded = content.Load();
    EXPECT_FALSE(loaded.configuration.has_value());
    EXPECT_EQ(loaded.error, content.Refusal(c.rule));
  }
}

// With the shipped factors a long enough level range overflows too; the level named is the first
// whose price is no longer a number, and every level below it is priced.
TEST(TuningCheckTest, NamesTheFirstLevelWhosePriceOverflows) {
  const ChangedContent content({{"/elevator/maxLevel", 20000}});
  const ConfigurationResult loaded = content.Load();
  ASSERT_FALSE(loaded.configuration.has_value());
  const std::string prefix = content.Refusal("elevator.upgradePriceFactor makes the upgrade prices from level ");
  ASSERT_EQ(loaded.error.rfind(prefix, 0), 0u) << loaded.error;
  const int32_t level = std::stoi(loaded.error.substr(prefix.size()));

  const ConfigurationResult shipped = ChangedContent({}).Load();
  ASSERT_TRUE(shipped.configuration.has_value()) << shipped.error;
  Configuration tuning = *shipped.configuration;
  tuning.elevator.maxLevel = 20000;
  GameProcess rules;
  rules.configuration = &tuning;
  EXPECT_TRUE(std::isfinite(rules.GetUpgradePrice(level - 1, 1, 0, Location::Elevator, 0)));
  EXPECT_FALSE(std::isfinite(rules.GetUpgradePrice(level, 1, 0, Location::Elevator, 0)));
  EXPECT_LT(level, 20000);
}

}  // namespace
