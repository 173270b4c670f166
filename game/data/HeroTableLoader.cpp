// Reads heroes.json into HeroCardDetails and checks the rules the hero cards rely on.
#include "game/data/HeroTableLoader.h"

#include <cmath>

#include "engine/KeyValueStore.h"
#include "game/data/JsonFile.h"
#include "game/data/JsonRecordReader.h"

// Turns the hero table's JSON text into records, refuses it at the first broken rule, and works
// out which stored hero levels the table does not cover. The Fields overloads name the members for
// the record reader. Load fetches the file's text and passes it to LoadFromText, which parses,
// reads and then checks the rules. LevelRepairs relies on a table that passed those checks and
// only reports; storing the new levels is left to its caller.
template <class V>
void Fields(V& v, CashPercetageLevel& r) {
  v("cashPercentages", r.cashPercentages);
}
template <class V>
void Fields(V& v, DaimondPercetageLevel& r) {
  v("diamondPercentages", r.diamondPercentages);
}
template <class V>
void Fields(V& v, StaminaPercetageLevel& r) {
  v("staminaPercentages", r.staminaPercentages);
}
template <class V>
void Fields(V& v, CardDetail& r) {
  v("heroImg", r.heroImg);
  v("heroName", r.heroName);
  v("playerBio", r.playerBio);
  v("addCashPercent", r.addCashPercent);
  v("addDiamondPercent", r.addDiamondPercent);
  v("addStaminaPercent", r.addStaminaPercent);
}
template <class V>
void Fields(V& v, HeroCardDetails& r) {
  v("cardDetails", r.cardDetails);
}

namespace {

using Json = JsonRecord::Json;

std::string Entry(size_t i) { return "cardDetails[" + std::to_string(i) + "]"; }

// `values` refers into the hero it was made from, so a PercentList must not outlive that
// CardDetail.
struct PercentList {
  const char* path;
  const std::vector<float>& values;
};

// Lets the table check and the level repairs treat the three lists alike. A further percentage
// list has to be added here to be covered by both.
std::vector<PercentList> ListsOf(const CardDetail& hero) {
  return {{"addCashPercent.cashPercentages", hero.addCashPercent.cashPercentages},
          {"addDiamondPercent.diamondPercentages", hero.addDiamondPercent.diamondPercentages},
          {"addStaminaPercent.staminaPercentages", hero.addStaminaPercent.staminaPercentages}};
}

// Returns the message of the first broken rule, or an empty text when the table passes. Heroes are
// checked in table order, the name before the lists, and the named ids come last.
std::string FirstBroken(const HeroCardDetails& table, std::span<const int32_t> namedIds) {
  const auto& heroes = table.cardDetails;
  if (heroes.empty()) return "cardDetails must hold at least one hero";
  for (size_t i = 0; i < heroes.size(); ++i) {
    const std::string& name = heroes[i].heroName;
    if (name.empty()) return Entry(i) + ".heroName must not be empty";
    // Compares with earlier heroes only, so the later one of a pair is reported: equal names at 0
    // and 2 give a message for cardDetails[2].
    for (size_t j = 0; j < i; ++j)
      if (heroes[j].heroName == name)
        return Entry(i) + ".heroName \"" + name + "\" is already used by " + Entry(j) +
               " (a hero's name is the stem of its keys, so names must be unique)";
    for (const PercentList& list : ListsOf(heroes[i])) {
      // LevelRepairs takes the last index as the list's size minus 1, so an empty list has to be
      // refused here.
      if (list.values.empty()) return Entry(i) + "." + list.path + " must hold at least the level-0 entry";
      for (size_t k = 0; k < list.values.size(); ++k)
        if (!std::isfinite(list.values[k]) || list.values[k] < 0.0f)
          return Entry(i) + "." + list.path + "[" + std::to_string(k) + "] must be a percentage of 0 or more";
    }
  }
  // An id is a position in the list: with 3 heroes, 0 to 2 pass and 3 is refused.
  for (const int32_t id : namedIds)
    if (id < 0 || static_cast<size_t>(id) >= heroes.size())
      return "cardDetails has no hero " + std::to_string(id) + ", which a reward can hand out";
  return {};
}

HeroTableResult Refused(std::string_view fileName, const std::string& error) {
  HeroTableResult result;
  result.error = std::string(fileName) + ": " + error;
  return result;
}

}  // namespace

HeroTableResult HeroTableLoader::Load(const std::filesystem::path& path, std::span<const int32_t> namedIds) {
  const std::string fileName = path.string();
  const auto text = JsonFile::ReadText(path);
  if (!text) return Refused(fileName, "could not be read");
  return LoadFromText(*text, fileName, namedIds);
}

HeroTableResult HeroTableLoader::LoadFromText(std::string_view text, std::string_view fileName,
                                              std::span<const int32_t> namedIds) {
  JsonFile::Parsed parsed = JsonFile::ParseObject(text);
  if (!parsed.error.empty()) return Refused(fileName, parsed.error);
  try {
    const Json& json = parsed.json;
    HeroCardDetails table;
    JsonRecord::Reading reading;
    JsonRecord::Read(json, "", table, reading);
    std::string error = std::move(reading.error);
    // The rules run only on a table that was read without error; on a partly filled one they would
    // hide the real cause behind a message about an empty name or list.
    if (error.empty()) error = FirstBroken(table, namedIds);
    if (!error.empty()) return Refused(fileName, error);
    return HeroTableResult{std::move(table), {}};
  } catch (const std::exception& failure) {
    return Refused(fileName, std::string("could not be loaded (") + failure.what() + ")");
  }
}

std::vector<HeroTableLoader::LevelRepair> HeroTableLoader::LevelRepairs(const HeroCardDetails& table,
                                                                      const KeyValueStore& store) {
  std::vector<LevelRepair> repairs;
  for (size_t i = 0; i < table.cardDetails.size(); ++i) {
    const CardDetail& hero = table.cardDetails[i];
    const std::string key = hero.heroName + "Level";
    const KeyValueStore::Lookup stored = store.Find(key);
    // Tested before the Int check below, which would skip this status and leave the level
    // unrepaired. The old value is quoted from the stored text because it does not fit intValue.
    if (stored.status == KeyValueStore::Lookup::Status::OutOfRange) {
      repairs.push_back({key, 0, key + " was " + stored.textValue + ", now 0 (outside 32 bits)"});
      continue;
    }
    // A hero without a stored level is skipped here too: absent counts as 0, which every list
    // covers.
    if (stored.status != KeyValueStore::Lookup::Status::Int) continue;
    const int32_t level = stored.intValue;
    if (level < 0) {
      repairs.push_back({key, 0, key + " was " + std::to_string(level) + ", now 0 (levels start at 0)"});
      continue;
    }
    const std::vector<PercentList> lists = ListsOf(hero);
    const PercentList* shortest = nullptr;
    // The strict comparison keeps the first of equally short lists: sizes 5, 3 and 3 pick the
    // diamond list, and the message names that one.
    for (const PercentList& list : lists)
      if (!shortest || list.values.size() < shortest->values.size()) shortest = &list;
    const auto entries = shortest->values.size();  // the table check makes every list hold level 0
    // With 3 entries the levels 0 to 2 are covered, so a stored 4 becomes 2. Negative levels were
    // dealt with above, which keeps the cast from wrapping.
    if (static_cast<size_t>(level) < entries) continue;
    const auto last = static_cast<int32_t>(entries - 1);
    repairs.push_back({key, last, key + " was " + std::to_string(level) + ", now " + std::to_string(last) + " (" +
                                      Entry(i) + "." + shortest->path + " holds " + std::to_string(entries) + " entries)"});
  }
  return repairs;
}
