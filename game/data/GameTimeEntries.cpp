// Reading and writing the game-time mark's three entries.
#include "game/data/GameTimeEntries.h"

#include <charconv>
#include <string>

#include "engine/DateTimeText.h"
#include "engine/KeyValueStore.h"
#include "game/core/Logs.h"

namespace {
// Stores the game-time mark as three text entries and rebuilds it from them. Reading and writing
// share these keys. A mark counts only when all three entries are there and both the moment and
// the count parse; otherwise the caller gets none.
constexpr const char* accountedKey = "GameTimeAccounted";
constexpr const char* bootKey = "GameTimeBoot";
constexpr const char* sinceBootKey = "GameTimeSinceBoot";

std::optional<int64_t> ReadCount(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so the end test is what refuses
  // "12x". A number past 64 bits arrives as an error, and empty text does too.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}
}  // namespace

namespace GameTimeEntries {

std::optional<GameTimeMark> Read(const KeyValueStore& store) {
  const auto accounted = store.GetString(accountedKey);
  const auto boot = store.GetString(bootKey);
  const auto sinceBoot = store.GetString(sinceBootKey);
  // Nothing stored is the normal state of a new player, so it returns without logging; one or two
  // missing entries go on to the error below.
  if (!accounted && !boot && !sinceBoot) return std::nullopt;
  const auto moment = accounted ? DateTimeText::ParseGeneral(*accounted) : std::nullopt;
  const auto count = sinceBoot ? ReadCount(*sinceBoot) : std::nullopt;
  if (!moment || !boot || !count) {
    Logs::ShowGameError("the stored game-time mark (" + std::string(accountedKey) + " \"" + accounted.value_or("") +
                        "\", " + sinceBootKey + " \"" + sinceBoot.value_or("") +
                        "\") could not be read; game time starts from the wall clock");
    return std::nullopt;
  }
  return GameTimeMark{*moment, *boot, std::chrono::microseconds{*count}};
}

bool Write(KeyValueStore& store, const GameTimeMark& mark) {
  // The first failed write stops the chain and leaves the earlier entries set, so the surrounding
  // transaction has to undo them.
  return store.SetString(accountedKey, DateTimeText::FormatGeneral(mark.accounted)) &&
         store.SetString(bootKey, mark.bootId) &&
         store.SetString(sinceBootKey, std::to_string(mark.sinceBoot.count()));
}

}  // namespace GameTimeEntries
