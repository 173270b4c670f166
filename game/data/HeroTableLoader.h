// Reads the hero table from its JSON file and refuses a table the hero cards cannot run on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/HeroCardDetails.h"

class KeyValueStore;

struct HeroTableResult {
  std::optional<HeroCardDetails> table;  // empty when the file is refused
  // Empty on success; otherwise "<file>: <entry> <rule>", e.g.
  // "content/heroes.json: cardDetails[2].heroName \"Mira\" is already used by cardDetails[0] ...".
  std::string error;
};

// The JSON is {"cardDetails": [ {heroImg, heroName, playerBio, addCashPercent: {cashPercentages},
// addDiamondPercent: {diamondPercentages}, addStaminaPercent: {staminaPercentages}}, ... ]}, every
// member required. Rules: at least one hero (hero 0 is on display at start), every name non-empty
// and unique (a name is the stem of the hero's keys, so two heroes with one name would share their
// progress), every percentage list holding at least the level-0 entry, every percentage finite and
// not negative, and every hero id in `namedIds` (the ids the reward tables can hand out) inside the
// table. The first broken rule is reported; no exception leaves the loader.
class HeroTableLoader {
 public:
  [[nodiscard]] static HeroTableResult Load(const std::filesystem::path& path, std::span<const int32_t> namedIds = {});
  // fileName only prefixes the messages.
  [[nodiscard]] static HeroTableResult LoadFromText(std::string_view text, std::string_view fileName,
                                                    std::span<const int32_t> namedIds = {});

  // A stored hero level ("<name>Level", absent = 0) that the hero's percentage lists do not cover
  // (a content update shortened them, or the file was changed from outside) and the level that
  // replaces it: the last one every list covers, or 0 for a level below 0 or outside 32 bits.
  struct LevelRepair {
    std::string key;
    int32_t level = 0;
    std::string line;  // "<key> was <old>, now <new> (<why>)"
  };
  // Every repair the store's hero levels need, in table order; none when all are covered.
  [[nodiscard]] static std::vector<LevelRepair> LevelRepairs(const HeroCardDetails& table, const KeyValueStore& store);
};
