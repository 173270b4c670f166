// Writes and reads the saved state's JSON text by walking DatabaseFields.h.
#include "game/data/DatabaseJson.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "game/core/Logs.h"
#include "game/data/DatabaseFields.h"
#include "game/data/JsonLimits.h"
#include "game/data/JsonRecordReader.h"

namespace {

using Json = JsonRecord::Json;

class Writer {
 public:
  explicit Writer(Json& object) : out(object) {}
  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = ToJson(value);
  }

  static Json ToJson(bool value) { return value; }
  static Json ToJson(int32_t value) { return value; }
  static Json ToJson(const std::string& value) { return value; }
  static Json ToJson(double value) {
    // JSON has no infinity or NaN; a saved null would make the whole state unreadable.
    if (std::isfinite(value)) return value;
    Logs::ShowGameError("saving a non-finite number; it is stored as the nearest finite value");
    if (std::isnan(value)) return 0.0;
    return value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  }
  template <class E>
    requires std::is_enum_v<E>
  static Json ToJson(E value) {
    return static_cast<int32_t>(value);
  }
  template <class T>
  static Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const auto& entry : list) array.push_back(ToJson(entry));
    return array;
  }
  template <class T>
  static Json ToJson(const std::unique_ptr<T>& record) {
    return ToJson(*record);
  }
  template <class T>
    requires std::is_class_v<T>
  static Json ToJson(const T& record) {
    Json object = Json::object();
    Writer writer(object);
    // Fields() takes a mutable record so one list serves reading too; the writer only reads.
    Fields(writer, const_cast<T&>(record));
    return object;
  }

 private:
  Json& out;
};

}  // namespace

// A text that is not valid UTF-8 is written with replacement characters rather than refused.
std::string DatabaseJson::Write(const Database& database) {
  return Writer::ToJson(database).dump(-1, ' ', false, Json::error_handler_t::replace);
}

DatabaseReadResult DatabaseJson::Read(std::string_view text) {
  return ReadOver(text, std::make_unique<Database>(), false);
}

DatabaseReadResult DatabaseJson::Read(std::string_view text, const Configuration& configuration) {
  return ReadOver(text, std::make_unique<Database>(configuration), true);
}

DatabaseReadResult DatabaseJson::ReadOver(std::string_view text, std::unique_ptr<Database> database,
                                          bool fillMissing) {
  DatabaseReadResult result;
  result.error = JsonLimits::Check(text);
  if (!result.error.empty()) return result;
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.error = "the text is not JSON";
    return result;
  }
  JsonRecord::Reading reading;
  reading.fillMissing = fillMissing;
  JsonRecord::Read(json, "", *database, reading);
  result.error = std::move(reading.error);
  if (result.error.empty() && database->restaurant.empty()) result.error = "restaurant must hold one entry";
  if (result.error.empty() &&
      (database->targetRestaurant < 0 || static_cast<size_t>(database->targetRestaurant) >= database->restaurant.size())) {
    if (fillMissing) {
      reading.repaired.push_back("targetRestaurant was " + std::to_string(database->targetRestaurant) + ", now 0");
      database->targetRestaurant = 0;
    } else {
      result.error = "targetRestaurant does not name an entry of restaurant";
    }
  }
  if (!result.error.empty()) return result;
  result.database = std::move(database);
  result.filled = std::move(reading.filled);
  result.repaired = std::move(reading.repaired);
  return result;
}
