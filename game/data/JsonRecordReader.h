// Strict reading of plain records from JSON, shared by the saved state and the tuning data. A record
// type lists its members once, in a `Fields(visitor, record)` function found by argument-dependent
// lookup; every member is required with its type, members the record does not know are ignored, and
// the first failure names the member by its path ("restaurant[0].kitchen[2].level must be an integer").
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "game/data/SavedEnums.h"

namespace JsonRecord {

using Json = nlohmann::ordered_json;

// Sets `error` to "<path> <rule>" (just the rule at the root).
void Fail(std::string& error, const std::string& path, std::string_view rule);

void Read(const Json& json, const std::string& path, bool& value, std::string& error);
void Read(const Json& json, const std::string& path, int32_t& value, std::string& error);
// A number that fits single precision.
void Read(const Json& json, const std::string& path, float& value, std::string& error);
void Read(const Json& json, const std::string& path, double& value, std::string& error);
void Read(const Json& json, const std::string& path, std::string& value, std::string& error);
// [r, g, b, a], each channel in 0..1.
void Read(const Json& json, const std::string& path, Color& value, std::string& error);

// An enumeration stored by its number; a number without a name is refused.
template <class E>
  requires std::is_enum_v<E>
void Read(const Json& json, const std::string& path, E& value, std::string& error) {
  int32_t number = 0;
  Read(json, path, number, error);
  if (!error.empty()) return;
  constexpr size_t count = std::size(StoredEnum<E>::names);
  if (number < 0 || static_cast<size_t>(number) >= count)
    return Fail(error, path,
                std::string("is not a known ") + StoredEnum<E>::type + " (0.." + std::to_string(count - 1) + ")");
  value = static_cast<E>(number);
}

template <class T>
void Read(const Json& json, const std::string& path, std::vector<T>& list, std::string& error);
template <class T>
void Read(const Json& json, const std::string& path, std::unique_ptr<T>& record, std::string& error);
template <class T>
  requires std::is_class_v<T>
void Read(const Json& json, const std::string& path, T& record, std::string& error);

// Reads the members of one JSON object; after the first failure it reads nothing more.
class MemberReader {
 public:
  MemberReader(const Json& object, const std::string& path, std::string& error)
      : in(object), where(path), failure(error) {}

  template <class T>
  void operator()(const char* name, T&& value) {
    if (!failure.empty()) return;
    const std::string member = where.empty() ? name : where + "." + name;
    const auto found = in.find(name);
    if (found == in.end()) return Fail(failure, member, "is missing");
    Read(*found, member, value, failure);
  }

 private:
  const Json& in;
  const std::string& where;
  std::string& failure;
};

template <class T>
void Read(const Json& json, const std::string& path, std::vector<T>& list, std::string& error) {
  if (!json.is_array()) return Fail(error, path, "must be a list");
  list.clear();
  for (size_t i = 0; i < json.size() && error.empty(); ++i) {
    list.emplace_back();
    Read(json[i], path + "[" + std::to_string(i) + "]", list.back(), error);
  }
}

template <class T>
void Read(const Json& json, const std::string& path, std::unique_ptr<T>& record, std::string& error) {
  record = std::make_unique<T>();
  Read(json, path, *record, error);
}

template <class T>
  requires std::is_class_v<T>
void Read(const Json& json, const std::string& path, T& record, std::string& error) {
  if (!json.is_object()) return Fail(error, path, "must be an object");
  MemberReader reader(json, path, error);
  Fields(reader, record);
}

}  // namespace JsonRecord
