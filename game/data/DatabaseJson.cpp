// Writes and reads the saved state's JSON text by walking DatabaseFields.h.
#include "game/data/DatabaseJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "game/shell/Logs.h"
#include "game/data/DatabaseFields.h"

namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept StoredEnum = std::is_enum_v<T>;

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
  template <StoredEnum E>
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

class Reader {
 public:
  Reader(const Json& object, std::string path, std::string& error) : in(object), where(std::move(path)), failure(error) {}

  template <class T>
  void operator()(const char* name, T& value) {
    if (!failure.empty()) return;
    const std::string member = where.empty() ? name : where + "." + name;
    const auto found = in.find(name);
    if (found == in.end()) {
      failure = member + " is missing";
      return;
    }
    Read(*found, member, value, failure);
  }

  static void Read(const Json& json, const std::string& path, bool& value, std::string& error) {
    if (!json.is_boolean()) return Fail(error, path, "must be true or false");
    value = json.get<bool>();
  }
  static void Read(const Json& json, const std::string& path, int32_t& value, std::string& error) {
    if (!json.is_number_integer()) return Fail(error, path, "must be an integer");
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      return Fail(error, path, "is out of the 32-bit range");
    const auto wide = json.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
      return Fail(error, path, "is out of the 32-bit range");
    value = static_cast<int32_t>(wide);
  }
  static void Read(const Json& json, const std::string& path, double& value, std::string& error) {
    if (!json.is_number()) return Fail(error, path, "must be a number");
    value = json.get<double>();
  }
  static void Read(const Json& json, const std::string& path, std::string& value, std::string& error) {
    if (!json.is_string()) return Fail(error, path, "must be a text");
    value = json.get<std::string>();
  }
  template <StoredEnum E>
  static void Read(const Json& json, const std::string& path, E& value, std::string& error) {
    int32_t number = 0;
    Read(json, path, number, error);
    if (!error.empty()) return;
    if (number < 0 || number > MaxStoredValue(E{})) return Fail(error, path, "is not a known value");
    value = static_cast<E>(number);
  }
  template <class T>
  static void Read(const Json& json, const std::string& path, std::vector<T>& list, std::string& error) {
    if (!json.is_array()) return Fail(error, path, "must be a list");
    list.clear();
    for (size_t i = 0; i < json.size() && error.empty(); ++i) {
      list.emplace_back();
      Read(json[i], path + "[" + std::to_string(i) + "]", list.back(), error);
    }
  }
  template <class T>
  static void Read(const Json& json, const std::string& path, std::unique_ptr<T>& record, std::string& error) {
    record = std::make_unique<T>();
    Read(json, path, *record, error);
  }
  template <class T>
    requires std::is_class_v<T>
  static void Read(const Json& json, const std::string& path, T& record, std::string& error) {
    if (!json.is_object()) return Fail(error, path, "must be an object");
    Reader reader(json, path, error);
    Fields(reader, record);
  }

 private:
  static void Fail(std::string& error, const std::string& path, const char* rule) {
    error = (path.empty() ? std::string("the state") : path) + " " + rule;
  }

  const Json& in;
  std::string where;
  std::string& failure;
};

}  // namespace

std::string DatabaseJson::Write(const Database& database) { return Writer::ToJson(database).dump(); }

DatabaseReadResult DatabaseJson::Read(std::string_view text) {
  DatabaseReadResult result;
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.error = "the text is not JSON";
    return result;
  }
  auto database = std::make_unique<Database>();
  Reader::Read(json, "", *database, result.error);
  if (result.error.empty() && database->restaurant.empty()) result.error = "restaurant must hold one entry";
  if (result.error.empty() &&
      (database->targetRestaurant < 0 || static_cast<size_t>(database->targetRestaurant) >= database->restaurant.size()))
    result.error = "targetRestaurant does not name an entry of restaurant";
  if (result.error.empty()) result.database = std::move(database);
  return result;
}
