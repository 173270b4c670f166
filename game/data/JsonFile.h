// Reading a content file: its whole text, then the JSON object it holds, within the size and depth
// limits every parsed text keeps. The loaders of the tuning data and the reward tables share these
// steps and add only their records and rules.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonRecordReader.h"

namespace JsonFile {

// The file's text; nullopt when it is not a readable regular file.
std::optional<std::string> ReadText(const std::filesystem::path& path);

struct Parsed {
  JsonRecord::Json json;
  std::string error;  // empty when `json` is the object; else "is not JSON (line 4, column 7: ...)",
                      // "must hold a JSON object" or the limit it passes
};
Parsed ParseObject(std::string_view text);

}  // namespace JsonFile
