// Writes and reads the saved state's JSON text by walking DatabaseFields.h.
#include "game/data/DatabaseJson.h"

#include "game/data/DatabaseFields.h"
#include "game/data/JsonLimits.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/JsonRecordWriter.h"

namespace {
using Json = JsonRecord::Json;
}  // namespace

// The text carries no error path, unlike reading. Reading it back goes through the strict Read
// below, which expects each listed member to be present.
std::string DatabaseJson::Write(const Database& database) { return JsonRecord::WriteText(database); }

DatabaseReadResult DatabaseJson::Read(std::string_view text) {
  return ReadOver(text, std::make_unique<Database>(), false);
}

DatabaseReadResult DatabaseJson::Read(std::string_view text, const Configuration& configuration) {
  return ReadOver(text, std::make_unique<Database>(configuration), true);
}

// The steps run from cheap to costly: size and depth, syntax, members, then the rules that span
// members. Each later step relies on the earlier ones having passed.
DatabaseReadResult DatabaseJson::ReadOver(std::string_view text, std::unique_ptr<Database> database,
                                          bool fillMissing) {
  DatabaseReadResult result;
  result.error = JsonLimits::Check(text);
  if (!result.error.empty()) return result;
  // With exceptions off, a syntax error comes back as a discarded value, which must be tested
  // before the value is walked.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.error = "the text is not JSON";
    return result;
  }
  JsonRecord::Reading reading;
  reading.fillMissing = fillMissing;
  JsonRecord::Read(json, "", *database, reading);
  result.error = std::move(reading.error);
  // An explicit empty list fails a tolerant reading too. This has to come before the index check,
  // whose fallback of 0 needs an entry 0 to exist.
  if (result.error.empty() && database->restaurant.empty()) result.error = "restaurant must hold one entry";
  // The negative test comes first because the cast would turn -1 into a huge index. With two
  // entries, 0 and 1 pass; 4 becomes 0 in a tolerant reading and is an error in a strict one.
  if (result.error.empty() &&
      (database->targetRestaurant < 0 || static_cast<size_t>(database->targetRestaurant) >= database->restaurant.size())) {
    if (fillMissing) {
      reading.repaired.push_back("targetRestaurant was " + std::to_string(database->targetRestaurant) + ", now 0");
      database->targetRestaurant = 0;
    } else {
      result.error = "targetRestaurant does not name an entry of restaurant";
    }
  }
  // On failure the partly read database is dropped here, and the filled and repaired lists are not
  // handed over.
  if (!result.error.empty()) return result;
  result.database = std::move(database);
  result.filled = std::move(reading.filled);
  result.repaired = std::move(reading.repaired);
  return result;
}
