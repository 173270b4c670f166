// Reads the tuning data from its JSON file and refuses any value the game cannot run on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Configuration.h"

struct ConfigurationResult {
  std::optional<Configuration> configuration;  // empty when the file is refused
  // Empty on success; otherwise "<file>: <field> <rule>", e.g.
  // "content/configuration.json: kitchen.bonus must be sorted by ascending level (entry 3)".
  std::string error;
};

// The JSON members are the field names of Configuration, nested as in the record; every member is
// required, with its type (integers in the 32-bit range, floats that fit single precision, finite
// doubles, texts, lists). Enumerations are numbers, colours are [r, g, b, a], sprites are names.
// Members the record does not know are ignored. Art is never a reason to refuse the start: an empty
// sprite name and a colour channel outside 0..1 (which is clamped to 0..1) are accepted, and each is
// logged as a warning naming the file and the member.
//
// Beyond the types, the data must keep the promises the economy relies on: a non-empty save key, a
// start cash >= 0, idle and instant-cash rates >= 0, every base price and barrier skip price >= 1,
// bonus diamonds and free-diamond numbers >= 0, barrier waits >= 1 s, skill strengths >= 1 (>= 0
// for the price skill) with an active time >= 1 s and a rest >= 0, no zero or negative divisor, growth factors > 0, percent factors >= 0 (upgrade price factors
// > 0), bonus lists non-empty and strictly ascending by level (a level rewards once), worker and
// waiter levels ascending (a level listed twice adds two), minSuperCashUnlock <= maxSuperCashUnlock,
// one barrier entry per barrierStep floors up to maxFloor, the Junior grade first, weights >= 0 that
// add up within 32 bits, a reachable allowed skill at each station, a skillEffective entry for every
// grade and skill a roll can produce, minOfflineTime <= maxOfflineTime,
// and a time server address the HTTP client fetches (https, or http on loopback), ending in "/". The first broken rule is
// reported. No exception leaves the loader.
class ConfigurationLoader {
 public:
  [[nodiscard]] static ConfigurationResult Load(const std::filesystem::path& path);
  // fileName only prefixes the messages.
  [[nodiscard]] static ConfigurationResult LoadFromText(std::string_view text, std::string_view fileName);
};

// Whether the weighted pick over `rates` can return entry `index`. The pick draws r in [0, total)
// and takes the first entry with r <= its rate, subtracting the rates it passes. So the first entry
// is always reachable (r = 0, also when every rate is 0); a later one needs a rate >= 1 and its rate
// plus those after it >= 2, as it wins r in [before + 1, before + rate] and r stays below the total:
// a middle entry of rate 0 and a last entry of rate 1 are never picked. Rates must be >= 0.
bool IsPickReachable(std::span<const int32_t> rates, size_t index);

// IsPickReachable over the skill weights: the manager roll and the loader's check agree on it.
bool IsSkillReachable(const std::vector<Configuration::SkillRate>& skillRate, size_t index);
