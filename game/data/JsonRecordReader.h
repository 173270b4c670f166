// Reading of plain records from JSON, shared by the saved state and the tuning data. A record type
// lists its members once, in a `Fields(visitor, record)` function found by argument-dependent lookup.
// Every member is read with its type and members the record does not know are ignored. A missing
// member is a failure, unless the reading fills gaps: then the member keeps the value the record
// already holds and its path is listed. A member held in a std::optional may be absent in any
// reading: it then stays empty. The first failure names the member by its path
// ("restaurant[0].kitchen[2].level must be an integer") and stops the reading. A tolerant reading
// also replaces an enumeration number without a name by the value the record holds, and lists it.
#pragma once

#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "game/data/SavedEnums.h"

namespace JsonRecord {

using Json = nlohmann::ordered_json;

// The course of one reading: its first failure, and what it accepted on the way.
struct Reading {
  std::string error;          // empty while everything read
  bool fillMissing = false;   // a missing member keeps its value instead of failing
  std::vector<std::string> filled;    // paths of the members that were missing, in reading order
  std::vector<std::string> warnings;  // accepted values worth a look, "<path> <what>"
  // Values a tolerant reading (fillMissing) could not take and replaced, "<path> was <x>, now <y>".
  std::vector<std::string> repaired;
};

// Sets the reading's error to "<path> <rule>" (just the rule at the root).
void Fail(Reading& reading, const std::string& path, std::string_view rule);

void Read(const Json& json, const std::string& path, bool& value, Reading& reading);
void Read(const Json& json, const std::string& path, int32_t& value, Reading& reading);
// A number that fits single precision.
void Read(const Json& json, const std::string& path, float& value, Reading& reading);
void Read(const Json& json, const std::string& path, double& value, Reading& reading);
void Read(const Json& json, const std::string& path, std::string& value, Reading& reading);
// [r, g, b, a], four numbers that fit single precision.
void Read(const Json& json, const std::string& path, Color& value, Reading& reading);

// An enumeration stored by its number; a number without a name is refused.
template <class E>
  requires std::is_enum_v<E>
void Read(const Json& json, const std::string& path, E& value, Reading& reading) {
  int32_t number = 0;
  Read(json, path, number, reading);
  if (!reading.error.empty()) return;
  constexpr size_t count = std::size(StoredEnum<E>::names);
  if (number >= 0 && static_cast<size_t>(number) < count) {
    value = static_cast<E>(number);
    return;
  }
  const std::string rule = std::string("is not a known ") + StoredEnum<E>::type + " (0.." + std::to_string(count - 1) + ")";
  if (!reading.fillMissing) return Fail(reading, path, rule);
  // A tolerant reading keeps the value the record holds (its new-game value).
  reading.repaired.push_back(path + " was " + std::to_string(number) + ", which " + rule + ", now " + NameOf(value));
}

template <class T>
void Read(const Json& json, const std::string& path, std::vector<T>& list, Reading& reading);
template <class T>
void Read(const Json& json, const std::string& path, std::unique_ptr<T>& record, Reading& reading);
template <class T>
void Read(const Json& json, const std::string& path, std::optional<T>& value, Reading& reading);

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
template <class T>
  requires std::is_class_v<T>
void Read(const Json& json, const std::string& path, T& record, Reading& reading);

// Reads the members of one JSON object; after the first failure it reads nothing more.
class MemberReader {
 public:
  MemberReader(const Json& object, const std::string& path, Reading& reading)
      : in(object), where(path), reading(reading) {}

  template <class T>
  void operator()(const char* name, T&& value) {
    if (!reading.error.empty()) return;
    const std::string member = where.empty() ? name : where + "." + name;
    const auto found = in.find(name);
    if (found != in.end()) return Read(*found, member, value, reading);
    if constexpr (isOptional<std::remove_cvref_t<T>>) return;
    if (!reading.fillMissing) return Fail(reading, member, "is missing");
    reading.filled.push_back(member);
  }

 private:
  const Json& in;
  const std::string& where;
  Reading& reading;
};

// The text's entries are read over the entries the list already holds, so that a member missing
// from one of those keeps that entry's value; further entries start as fresh records.
template <class T>
void Read(const Json& json, const std::string& path, std::vector<T>& list, Reading& reading) {
  if (!json.is_array()) return Fail(reading, path, "must be a list");
  list.resize(json.size());
  for (size_t i = 0; i < json.size() && reading.error.empty(); ++i)
    Read(json[i], path + "[" + std::to_string(i) + "]", list[i], reading);
}

template <class T>
void Read(const Json& json, const std::string& path, std::unique_ptr<T>& record, Reading& reading) {
  if (!record) record = std::make_unique<T>();
  Read(json, path, *record, reading);
}

template <class T>
void Read(const Json& json, const std::string& path, std::optional<T>& value, Reading& reading) {
  T read{};
  Read(json, path, read, reading);
  if (reading.error.empty()) value = std::move(read);
}

template <class T>
  requires std::is_class_v<T>
void Read(const Json& json, const std::string& path, T& record, Reading& reading) {
  if (!json.is_object()) return Fail(reading, path, "must be an object");
  MemberReader reader(json, path, reading);
  Fields(reader, record);
}

}  // namespace JsonRecord
