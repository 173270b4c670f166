// Fuzz target: the money text and the number text under it. Any eight bytes taken as a double (NaN,
// infinities, subnormals included) must give a text without crashing; the shortest number text of
// a finite double reads back to the same value.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/Number.h"
#include "game/data/GameUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return 0;
  double amount;
  std::memcpy(&amount, data, sizeof amount);
  const std::string money = GameUtilities::Currencies::Convert(amount);
  if (money.empty()) std::abort();
  const std::string number = Number::ToText(amount);
  if (!std::isfinite(amount)) return 0;
  double back = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), back);
  if (error != std::errc() || end != number.data() + number.size() || back != amount)
    std::abort();
  return 0;
}
