// Fuzz target: the configuration loader. No text may crash it; a text that loads is written again
// in JSON's plain form, which loads too and to the same form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "game/data/ConfigurationLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ConfigurationResult loaded = ConfigurationLoader::LoadFromText(text, "configuration.json");
  if (!loaded.configuration) {
    if (loaded.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string plain = nlohmann::ordered_json::parse(text).dump();
  const ConfigurationResult again = ConfigurationLoader::LoadFromText(plain, "configuration.json");
  if (!again.configuration || nlohmann::ordered_json::parse(plain).dump() != plain) std::abort();
  return 0;
}
