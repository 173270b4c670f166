// Fuzz target: the date-time text parsers. No text may crash them; a text that reads is written
// again, and that text reads to the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto general = DateTimeText::ParseGeneral(text)) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(*general);
    if (DateTimeText::ParseGeneral(DateTimeText::FormatGeneral(*general)) != whole) std::abort();
  }
  if (const auto sortable = DateTimeText::ParseSortable(text)) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(*sortable);
    if (DateTimeText::ParseSortable(DateTimeText::FormatSortable(*sortable)) != whole) std::abort();
  }
  return 0;
}
