// Writing of plain records to JSON, the other half of JsonRecordReader: a record's members are the
// ones its `Fields(visitor, record)` function lists, so one list serves both directions. The text is
// streamed straight from the records, with no tree in between, and is byte for byte what nlohmann's
// compact dump of the same members would be.
#pragma once

#include <charconv>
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
  explicit Writer(std::string& out) : out(out) {}
  template <class T>
  void operator()(const char* name, const T& value) {
    if (!first) out += ',';
    first = false;
    Write(out, std::string_view(name));
    out += ':';
    Write(out, value);
  }
  // An empty optional member is left out, as the reader expects.
  template <class T>
  void operator()(const char* name, const std::optional<T>& value) {
    if (value) (*this)(name, *value);
  }

  static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
  static void Write(std::string& out, int32_t value) {
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  // Plain printable ASCII is copied as it is; anything else (escapes, UTF-8, bytes that are not UTF-8
  // and become replacement characters) goes through the library's own escaping.
  static void Write(std::string& out, std::string_view value) {
    for (const char c : value) {
      if (c < 0x20 || c == '"' || c == '\\' || c > 0x7e) {
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
      }
    }
    out += '"';
    out += value;
    out += '"';
  }
  static void Write(std::string& out, const std::string& value) { Write(out, std::string_view(value)); }
  static void Write(std::string& out, double value) {
    // JSON has no infinity or NaN; a saved null would make the whole state unreadable.
    if (!std::isfinite(value)) {
      Logs::ShowGameError("saving a non-finite number; it is stored as the nearest finite value");
      value = std::isnan(value) ? 0.0 : value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    // The library's own shortest form ("25.0", "1e+45"), so the text reads back as it always has.
    char digits[64];
    out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
  }
  template <class E>
    requires std::is_enum_v<E>
  static void Write(std::string& out, E value) {
    Write(out, static_cast<int32_t>(value));
  }
  template <class T>
  static void Write(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      Write(out, list[i]);
    }
    out += ']';
  }
  template <class T>
  static void Write(std::string& out, const std::unique_ptr<T>& record) {
    Write(out, *record);
  }
  template <class T>
    requires std::is_class_v<T>
  static void Write(std::string& out, const T& record) {
    out += '{';
    Writer writer(out);
    // Fields() takes a mutable record so one list serves reading too; the writer only reads.
    Fields(writer, const_cast<T&>(record));
    out += '}';
  }

 private:
  std::string& out;
  bool first = true;
};

// The record's JSON text; a text member that is not valid UTF-8 is written with replacement
// characters rather than refused.
template <class T>
std::string WriteText(const T& record) {
  std::string text;
  Writer::Write(text, record);
  return text;
}

}  // namespace JsonRecord
