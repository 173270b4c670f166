// The saved state's JSON text: members in declaration order, empty lists as [], doubles that read
// back to the same value. Reading is strict: a missing member or a wrong type makes the text
// unreadable, so a damaged save is never half-loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/Database.h"

struct DatabaseReadResult {
  std::unique_ptr<Database> database;  // null when the text is unreadable
  std::string error;                   // why, naming the member ("restaurant[0].kitchen[2].level ...")
};

class DatabaseJson {
 public:
  static std::string Write(const Database& database);
  [[nodiscard]] static DatabaseReadResult Read(std::string_view text);
};
