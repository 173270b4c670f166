// Writing of plain records to JSON, the other half of JsonRecordReader: a record's members are the
// ones its `Fields(visitor, record)` function lists, so one list serves both directions.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/Logs.h"
#include "game/data/JsonRecordReader.h"

namespace JsonRecord {

class Writer {
 public:
  explicit Writer(Json& object) : out(object) {}
  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = ToJson(value);
  }
  // An empty optional member is left out, as the reader expects.
  template <class T>
  void operator()(const char* name, const std::optional<T>& value) {
    if (value) out[name] = ToJson(*value);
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

// The record's JSON text; a text member that is not valid UTF-8 is written with replacement
// characters rather than refused.
template <class T>
std::string WriteText(const T& record) {
  return Writer::ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace JsonRecord
