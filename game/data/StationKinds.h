// One row per kind of station: what the shared code needs to know of a kind (its tuning, its hire
// counter, the skills its managers may have, its names), so that the economy rules, the hiring, the
// overview, the upgrade panels and the configuration check read one table instead of each switching
// on the kind. Adding a kind is adding its row here (see docs/adding-a-station-kind.md).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/Configuration.h"
#include "game/data/SavedEnums.h"

struct Restaurant;

struct StationKind {
  Location location = Location::Kitchen;
  // "Kitchen": shown in the overview and in the upgrade panel's title; the enumeration's stored name
  // unless a kind is to be shown otherwise.
  const char* name = "";
  const char* key = "";        // "kitchen": its member of configuration.json, and its name on the command line
  const char* panelName = "";  // "KitchenPopup": its upgrade panel's object and its name in tracking calls
  const char* recruitmentKey = "";  // "kitchenRecruitment": the saved hire counter's member name
  // The saved hire counter, which raises the kind's next manager price.
  int32_t Restaurant::*recruitment = nullptr;
  std::span<const ManagerSkill> allowedSkills;  // in table order
  // Its tuning, the part every kind shares.
  const Configuration::StationTuning& (*tuning)(const Configuration&) = nullptr;
  // Where its upgrade price series starts; nullptr for the kitchen, whose series starts at the
  // price of the floor itself.
  int32_t (*baseUpgradePrice)(const Configuration&) = nullptr;

  // Whether each floor of the kind has its own upgrade prices.
  bool PricedByFloor() const { return baseUpgradePrice == nullptr; }
};

// Every kind, in the order of their Location numbers.
std::span<const StationKind> StationKinds();
// The row of `location`; nullptr for a number that is no station (a damaged value).
const StationKind* FindStationKind(Location location);
// The row whose key is `key`; nullptr when no kind has it.
const StationKind* FindStationKind(std::string_view key);
// The kinds' keys in table order for a message: ", " between them, `lastJoin` before the last one
// ("kitchen, elevator or restaurant").
std::string StationKeys(std::string_view lastJoin);
// The row of `location`, the kitchen's for a number that is no station: for the readers that show
// or count something whatever the number.
const StationKind& StationKindOf(Location location);
