// The saved state's JSON text: members in declaration order, empty lists as [], doubles that read
// back to the same value. A wrong type, an unknown enumeration number or a text that is not JSON makes
// the text unreadable, so a damaged save is never half-loaded; so does a text past JsonLimits. Members the game does not know are
// ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Database.h"

struct Configuration;

struct DatabaseReadResult {
  std::unique_ptr<Database> database;  // null when the text is unreadable
  std::string error;                   // why, naming the member ("restaurant[0].kitchen[2].level ...")
  // The members the text lacked, by path ("restaurant[0].elevator.level"), in reading order; each
  // holds its new-game value.
  std::vector<std::string> filled;
  // What a tolerant reading replaced because no state can hold it ("targetRestaurant was 4, now 0").
  std::vector<std::string> repaired;
};

class DatabaseJson {
 public:
  static std::string Write(const Database& database);
  // A text as this version writes it: a missing member makes it unreadable.
  [[nodiscard]] static DatabaseReadResult Read(std::string_view text);
  // A text of this or an earlier version, which may lack members. A missing member takes the value
  // a new game built from `configuration` has there; inside a list entry (a kitchen floor, a manager
  // profile, a boost, an item) the value of a fresh record of that type.
  [[nodiscard]] static DatabaseReadResult Read(std::string_view text, const Configuration& configuration);

 private:
  // Reads `text` over `start`; `fillMissing` as in JsonRecord::Reading.
  static DatabaseReadResult ReadOver(std::string_view text, std::unique_ptr<Database> start, bool fillMissing);
};
