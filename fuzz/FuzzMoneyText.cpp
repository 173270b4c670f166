// Fuzz target: the money text and the number text under it. Any eight bytes taken as a double (NaN,
// infinities, subnormals included) must give a text without crashing, in each notation; the shortest
// number text of a finite double reads back to the same value, and a scientific or engineering text
// of a finite amount from 1000 reads back within the half unit of its third significant digit.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/Number.h"
#include "game/data/GameUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return 0;
  double amount;
  std::memcpy(&amount, data, sizeof amount);
  using Notation = GameUtilities::Currencies::Notation;
  const std::string money = GameUtilities::Currencies::Convert(amount);
  if (money.empty()) std::abort();
  for (const Notation notation : {Notation::Scientific, Notation::Engineering}) {
    const std::string text = GameUtilities::Currencies::Convert(amount, notation);
    if (text.empty()) std::abort();
    if (!std::isfinite(amount) || amount < 1000) continue;
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error == std::errc::result_out_of_range) continue;  // next to the largest double, rounded up past it
    if (error != std::errc() || end != text.data() + text.size() || std::abs(read - amount) > 0.0051 * amount)
      std::abort();
  }
  const std::string number = Number::ToText(amount);
  if (!std::isfinite(amount)) return 0;
  double back = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), back);
  if (error != std::errc() || end != number.data() + number.size() || back != amount)
    std::abort();
  return 0;
}
