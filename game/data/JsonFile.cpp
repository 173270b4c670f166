// A content file's text and its JSON object.
#include "game/data/JsonFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "game/data/JsonLimits.h"

namespace JsonFile {
namespace {
// nlohmann reports "[json.exception.parse_error.101] parse error at line 4, column 7: ..." or
// "[json.exception.out_of_range.406] number overflow ..."; keep the position and the reason.
std::string ParseErrorDetail(const std::exception& error) {
  const std::string what = error.what();
  constexpr std::string_view marker = "parse error at ";
  if (const size_t at = what.find(marker); at != std::string::npos) return what.substr(at + marker.size());
  if (const size_t end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
  return what;
}
}  // namespace

// On failure the text is empty and the second member is a phrase written to follow the file's
// name; on success that phrase is empty. The kind of path is tested before its size, so that a
// folder gets its own message.
Text ReadBounded(const std::filesystem::path& path) {
  const auto tooLarge = [](uintmax_t bytes) {
    return Text{std::nullopt, "is larger than " + std::to_string(JsonLimits::maxBytes >> 20) + " MB (" +
                                  std::to_string(bytes) + " bytes)"};
  };
  std::error_code code;
  if (!std::filesystem::exists(path, code)) return {std::nullopt, "could not be read"};
  if (std::filesystem::is_directory(path, code)) return {std::nullopt, "is a folder; give the file in it"};
  if (!std::filesystem::is_regular_file(path, code)) return {std::nullopt, "is not a regular file"};
  const uintmax_t size = std::filesystem::file_size(path, code);
  // The error_code overloads report through `code` instead of throwing, and file_size clears it on
  // success, so this tests the size query alone.
  if (code) return {std::nullopt, "could not be read"};
  if (size > JsonLimits::maxBytes) return tooLarge(size);
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return {std::nullopt, "could not be read"};
  // The file may have grown since its size was taken: read one byte past the limit at most.
  std::string text(JsonLimits::maxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the eof and fail bits, which is the usual case; only bad()
  // means that reading broke off.
  if (file.bad()) return {std::nullopt, "could not be read"};
  text.resize(static_cast<size_t>(file.gcount()));
  // The buffer ends one byte past the limit, so for a file that grew the message gives the limit
  // plus one, not the full size.
  if (text.size() > JsonLimits::maxBytes) return tooLarge(text.size());
  return {std::move(text), {}};
}

// Drops the reason for a failure; a caller that wants to show it uses ReadBounded.
std::optional<std::string> ReadText(const std::filesystem::path& path) { return ReadBounded(path).text; }

Parsed ParseObject(std::string_view text) {
  Parsed parsed;
  // The limits are checked on the raw text, before the parser builds anything from it.
  if (std::string outside = JsonLimits::Check(text); !outside.empty()) {
    parsed.error = std::move(outside);
    return parsed;
  }
  try {
    parsed.json = JsonRecord::Json::parse(text);
  } catch (const JsonRecord::Json::exception& notJson) {
    parsed.error = "is not JSON (" + ParseErrorDetail(notJson) + ")";
    return parsed;
  }
  // Valid JSON such as [1, 2] is refused here, yet `json` still holds it, so callers must look at
  // `error` first.
  if (!parsed.json.is_object()) parsed.error = "must hold a JSON object";
  return parsed;
}

}  // namespace JsonFile
