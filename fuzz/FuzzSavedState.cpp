// Fuzz target: the saved-state reader. No text may crash it; a text that loads is written again,
// and that text loads to the same state (the same text once more), also after the load's repairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "game/data/SavedRanges.h"
#include "fuzz/QuietLog.h"

namespace {
void RoundTrip(const Database& state, const Configuration& configuration) {
  const std::string written = DatabaseJson::Write(state);
  const DatabaseReadResult again = DatabaseJson::Read(written, configuration);
  if (!again.database || DatabaseJson::Write(*again.database) != written) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  static const Configuration configuration = [] {
    Configuration c;
    c.kitchen.maxFloor = 30;
    c.kitchen.barrierStep = 5;
    return c;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DatabaseReadResult read = DatabaseJson::Read(text, configuration);
  if (!read.database) return 0;
  RoundTrip(*read.database, configuration);
  SavedRanges::Repair(*read.database, configuration);
  RoundTrip(*read.database, configuration);
  if (!SavedRanges::Repair(*read.database, configuration).empty()) std::abort();  // a repaired state needs none
  return 0;
}
