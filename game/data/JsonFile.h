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

struct Text {
  std::optional<std::string> text;  // empty when refused
  std::string error;                // "is a folder; give the file in it", "is not a regular file", "is larger than 4 MB (n bytes)", "could not be read"
};
// The text of a regular file within JsonLimits::maxBytes. The size is checked before reading and
// no more than the limit and one byte is ever read, so a device or a growing file costs nothing.
Text ReadBounded(const std::filesystem::path& path);

// ReadBounded's text; nullopt when it is refused.
std::optional<std::string> ReadText(const std::filesystem::path& path);

struct Parsed {
  JsonRecord::Json json;
  std::string error;  // empty when `json` is the object; else "is not JSON (line 4, column 7: ...)",
                      // "must hold a JSON object" or the limit it passes
};
Parsed ParseObject(std::string_view text);

}  // namespace JsonFile
