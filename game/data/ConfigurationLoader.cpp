// Reads configuration.json into Configuration and checks the rules the economy relies on.
#include "game/data/ConfigurationLoader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/http/HttpClient.h"
#include "game/core/Logs.h"
#include "game/data/AllowedSkills.h"
#include "game/data/JsonFile.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/StationKinds.h"

namespace {

using Json = JsonRecord::Json;

// A text member that names a sprite. An empty name is art still to come: the front end draws a
// placeholder, so it is noted rather than refused.
struct Sprite {
  // The reference points at the record's own string, so a Sprite passed by value still fills the
  // record. It must not outlive that record.
  std::string& name;
};

// Wrapping a member in Sprite selects this overload instead of the plain text reading, so the
// choice is made in the Fields lists, one member at a time.
void Read(const Json& json, const std::string& path, Sprite sprite, JsonRecord::Reading& reading) {
  // The qualified call goes to the ordinary text reading, so a missing member or a wrong type is
  // still an error; only the empty name is let through.
  JsonRecord::Read(json, path, sprite.name, reading);
  // One Reading serves the whole file. Once it holds an error, an empty name may just mean that
  // nothing was read, so no warning is added.
  if (reading.error.empty() && sprite.name.empty())
    reading.warnings.push_back(path + " names no sprite; a placeholder is drawn");
}

// A colour member. A channel outside 0..1 is an artist's slip, not a broken rule: it is noted and
// clamped to 0..1 here, so every reader of the record gets a drawable colour.
struct ArtColor {
  Color& color;
};

// Same scheme as Sprite: the ordinary reading comes first, then a milder rule on the value it
// stored.
void Read(const Json& json, const std::string& path, ArtColor art, JsonRecord::Reading& reading) {
  JsonRecord::Read(json, path, art.color, reading);
  // After a failed read the channels may not come from the file, so judging them would give
  // misleading warnings.
  if (!reading.error.empty()) return;
  // Pointers let the loop change the record in place. Their order matches [r, g, b, a] in the
  // file, so index 3 in a warning is the alpha channel.
  float* channels[] = {&art.color.r, &art.color.g, &art.color.b, &art.color.a};
  for (size_t i = 0; i < std::size(channels); ++i) {
    // Both ends are allowed: 0 and 1 pass without a warning. A green of 1.2 is reported as entry
    // [1] and stored as 1.0.
    if (*channels[i] >= 0.0f && *channels[i] <= 1.0f) continue;
    reading.warnings.push_back(path + "[" + std::to_string(i) + "] lies outside 0..1; it is drawn clamped to 0..1");
    *channels[i] = std::clamp(*channels[i], 0.0f, 1.0f);
  }
}

}  // namespace

// The members of every record, in declaration order; global so that the record reader finds them.
template <class V>
void Fields(V& v, Configuration::General& r) {
  // Each line ties a JSON member name to the field it fills. A field added to a record must be
  // listed here too, or the file's value is ignored and the field keeps its default.
  v("dataName", r.dataName);
  v("startCash", r.startCash);
  v("startDiamond", r.startDiamond);
  v("idleCashRate", r.idleCashRate);
  v("minOfflineTime", r.minOfflineTime);
  v("maxOfflineTime", r.maxOfflineTime);
  v("baseInstantCoin", r.baseInstantCoin);
  v("instantCoinTime", r.instantCoinTime);
}

template <class V>
void Fields(V& v, Configuration::Boost& r) {
  v("boostIncomeDuration", r.boostIncomeDuration);
  v("boostIncomeEffective", r.boostIncomeEffective);
  v("boostIncomeMaxDuration", r.boostIncomeMaxDuration);
  v("onlineBoostEffective", r.onlineBoostEffective);
  v("offlineBoostEffective", r.offlineBoostEffective);
}

template <class V>
void Fields(V& v, Configuration::NextBonusLevel& r) {
  v("level", r.level);
  v("superCash", r.superCash);
}

// The members every kind of station shares; each kind's own list reads them first.
template <class V>
void StationFields(V& v, Configuration::StationTuning& r) {
  v("maxLevel", r.maxLevel);
  v("baseManagerPrice", r.baseManagerPrice);
  v("hireManagerFactor", r.hireManagerFactor);
  v("upgradePriceFactor", r.upgradePriceFactor);
  v("bonus", r.bonus);
}

template <class V>
void Fields(V& v, Configuration::Kitchen& r) {
  // A separate name is needed for the shared list: calling Fields with this same record would
  // choose this very overload again and never end.
  StationFields(v, r);
  v("maxFloor", r.maxFloor);
  v("barrierStep", r.barrierStep);
  v("baseUnlockPrice", r.baseUnlockPrice);
  v("minSuperCashUnlock", r.minSuperCashUnlock);
  v("maxSuperCashUnlock", r.maxSuperCashUnlock);
  v("baseCookingTime", r.baseCookingTime);
  v("baseWalkingSpeed", r.baseWalkingSpeed);
  v("unlockPriceFactor", r.unlockPriceFactor);
  v("upgradeBonusFactor", r.upgradeBonusFactor);
  v("unlockBarrierFactor", r.unlockBarrierFactor);
  v("transporterCapacityFactor", r.transporterCapacityFactor);
  v("bonusTransporterLevel", r.bonusTransporterLevel);
}

template <class V>
void Fields(V& v, Configuration::Elevator& r) {
  StationFields(v, r);
  v("baseUpgradePrice", r.baseUpgradePrice);
  v("loadFactor", r.loadFactor);
  v("baseLoadingTime", r.baseLoadingTime);
  v("baseMovementSpeed", r.baseMovementSpeed);
  v("movementSpeedFactor", r.movementSpeedFactor);
  v("upgradeLoadBonusFactor", r.upgradeLoadBonusFactor);
}

template <class V>
void Fields(V& v, Configuration::Restaurant& r) {
  StationFields(v, r);
  v("baseUpgradePrice", r.baseUpgradePrice);
  v("baseLoadingTime", r.baseLoadingTime);
  v("baseWalkingSpeed", r.baseWalkingSpeed);
  v("loadFactor", r.loadFactor);
  v("upgradeLoadBonusFactor", r.upgradeLoadBonusFactor);
  v("bonusWaiterLevel", r.bonusWaiterLevel);
}

template <class V>
void Fields(V& v, Configuration::FreeCash& r) {
  v("diamondBonus", r.diamondBonus);
  v("watchAdLimited", r.watchAdLimited);
  v("cooldownPerAds", r.cooldownPerAds);
  v("timeServer", r.timeServer);
}

template <class V>
void Fields(V& v, Configuration::Barrier& r) {
  v("unlockDuration", r.unlockDuration);
  v("diamondToUnlock", r.diamondToUnlock);
  v("reduceProcessTime", r.reduceProcessTime);
}

template <class V>
void Fields(V& v, Configuration::SkillRate& r) {
  v("rate", r.rate);
  v("skill", r.skill);
  // Wrapped so that an empty name becomes a warning; as a plain text it would pass unnoticed.
  v("enableSprite", Sprite{r.enableSprite});
  v("disableSprite", Sprite{r.disableSprite});
}

template <class V>
void Fields(V& v, Configuration::ExperienceRate& r) {
  v("rate", r.rate);
  v("avatar", Sprite{r.avatar});
  // Wrapped so that a channel out of range is clamped and reported rather than stored as it
  // stands.
  v("textColor", ArtColor{r.textColor});
  v("borderColor", ArtColor{r.borderColor});
  v("experience", r.experience);
}

template <class V>
void Fields(V& v, Configuration::SkillEffective& r) {
  v("effective", r.effective);
  v("cooldown", r.cooldown);
  v("remaining", r.remaining);
  v("skill", r.skill);
  v("experience", r.experience);
}

template <class V>
void Fields(V& v, Configuration& r) {
  // The members here are records or lists of records, each described by its own Fields overload
  // above. This nesting gives messages their paths, such as kitchen.bonus.
  v("general", r.general);
  v("boost", r.boost);
  v("kitchen", r.kitchen);
  v("elevator", r.elevator);
  v("restaurant", r.restaurant);
  v("freeCash", r.freeCash);
  v("barrier", r.barrier);
  v("skillRate", r.skillRate);
  v("experienceRate", r.experienceRate);
  v("skillEffective", r.skillEffective);
}

namespace {

// Works for any table whose entries have a rate. File order is kept, so index i in the result is
// entry i of the table, which the reachability checks depend on.
std::vector<int32_t> RatesOf(const auto& table) {
  std::vector<int32_t> rates;
  for (const auto& entry : table) rates.push_back(entry.rate);
  return rates;
}

// The rules beyond the types. Each check records its message only if no earlier one failed.
class Rules {
 public:
  // Only a reference is kept, so the configuration must outlive this object. A recorded failure is
  // never cleared, so each check of a configuration needs a new Rules.
  explicit Rules(const Configuration& configuration) : c(configuration) {}

  // The order of the calls decides which broken rule is reported. Every check is called even after
  // a failure, so each must cope with data an earlier one has refused, such as an empty table or a
  // zero step.
  std::string FirstBroken() {
    CheckGeneral();
    CheckBoost();
    // Rules common to all stations run off the StationKinds table, so a kind added there is
    // covered without a new call here.
    for (const StationKind& kind : StationKinds()) CheckStation(kind.tuning(c), kind.key);
    CheckKitchen();
    CheckElevator();
    CheckRestaurant();
    CheckFreeCash();
    CheckBarrier();
    CheckSkillRate();
    CheckExperienceRate();
    CheckSkillEffective();
    return failure;
  }

 private:
  // This records and returns; it does not stop the caller. Both arguments are evaluated even when
  // a failure is already stored, so a condition must guard its own access to empty lists or texts.
  void Require(bool holds, const std::string& message) {
    if (failure.empty() && !holds) failure = message;
  }
  void NonZero(float value, const std::string& field) { Require(value != 0.0f, field + " must not be 0"); }
  void Positive(float value, const std::string& field) { Require(value > 0.0f, field + " must be greater than 0"); }
  void NotNegative(float value, const std::string& field) { Require(value >= 0.0f, field + " must not be negative"); }
  // A divisor of a wait or a trip: 0 is named as a zero divisor, a negative one runs the clock backwards.
  void Divisor(float value, const std::string& field) {
    // At most one of the two can fail: 0 breaks the first and passes the second, -2 does the
    // reverse. The message therefore tells which mistake was made.
    NonZero(value, field);
    NotNegative(value, field);
  }
  // A price of 0 gives the thing away and a negative one pays the player for taking it.
  void Price(int32_t value, const std::string& field) { Require(value >= 1, field + " must be at least 1"); }
  // The price curves divide by (100 + value) / 100 - 1 in single precision, so that step must not vanish.
  void PriceGrowth(float value, const std::string& field) {
    // Zero and negative values are caught first and get the plainer message.
    Positive(value, field);
    // A value of 7 gives 1.07 and passes. A value of 0.000001 is positive, but floats near 100 lie
    // about 0.0000076 apart, so the sum rounds back to 100, the ratio is exactly 1 and the value
    // is refused.
    Require((value + 100.0f) / 100.0f > 1.0f, field + " is too small to raise the price in single precision");
  }
  void Bonus(const std::vector<Configuration::NextBonusLevel>& bonus, const std::string& field) {
    Require(!bonus.empty(), field + " must not be empty");
    // Starting at 1 gives every entry a predecessor and skips lists of none or one. Equal levels
    // fail: 10, 25, 25 is refused at entry 2, counted from 0.
    for (size_t i = 1; i < bonus.size(); ++i)
      Require(bonus[i - 1].level < bonus[i].level,
              field + " must be sorted by ascending level (entry " + std::to_string(i) + ")");
  }
  void BonusDiamonds(const std::vector<Configuration::NextBonusLevel>& bonus, const std::string& field) {
    // Converting a whole number to float may round its last digits but cannot change its sign, so
    // the test holds for large values too.
    for (size_t i = 0; i < bonus.size(); ++i)
      NotNegative(static_cast<float>(bonus[i].superCash), field + "[" + std::to_string(i) + "].superCash");
  }
  // Unlike Bonus, this accepts equal neighbours and an empty list: 10, 10, 20 passes, while 10,
  // 20, 15 is refused at entry 2.
  void Ascending(const std::vector<int32_t>& levels, const std::string& field) {
    for (size_t i = 1; i < levels.size(); ++i)
      Require(levels[i - 1] <= levels[i], field + " must be sorted ascending (entry " + std::to_string(i) + ")");
  }
  void Weights(const std::vector<int32_t>& rates, const std::string& field) {
    // Summed in 64 bits so that an excessive total is seen instead of overflowing: two rates of
    // 2000000000 give 4000000000 and are refused.
    int64_t total = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
      Require(rates[i] >= 0, field + "[" + std::to_string(i) + "].rate must not be negative");
      // A negative rate could pull the total back under the limit, but its own message has been
      // recorded by then and stands.
      total += rates[i];
    }
    Require(total <= std::numeric_limits<int32_t>::max(), field + " rates must add up to at most 2147483647");
  }

  void CheckGeneral() {
    const auto& g = c.general;
    // DataManager passes this name to its SaveStore, which is why it may not be empty.
    Require(!g.dataName.empty(), "general.dataName must not be empty");
    Require(g.startCash >= 0, "general.startCash must not be negative");
    // Equal limits are accepted.
    Require(g.minOfflineTime <= g.maxOfflineTime, "general.minOfflineTime must not exceed general.maxOfflineTime");
    NotNegative(static_cast<float>(g.idleCashRate), "general.idleCashRate");
    NotNegative(static_cast<float>(g.baseInstantCoin), "general.baseInstantCoin");
    NotNegative(static_cast<float>(g.instantCoinTime), "general.instantCoinTime");
  }

  // A boost that gives no time, divides by a zero cap, or multiplies income by nothing is a mistake.
  void CheckBoost() {
    const auto& b = c.boost;
    Positive(static_cast<float>(b.boostIncomeDuration), "boost.boostIncomeDuration");
    Positive(static_cast<float>(b.boostIncomeMaxDuration), "boost.boostIncomeMaxDuration");
    Positive(static_cast<float>(b.boostIncomeEffective), "boost.boostIncomeEffective");
    Positive(static_cast<float>(b.onlineBoostEffective), "boost.onlineBoostEffective");
    Positive(static_cast<float>(b.offlineBoostEffective), "boost.offlineBoostEffective");
  }

  void CheckFreeCash() {
    const std::string& address = c.freeCash.timeServer;
    // An empty refusal means the client accepts the address; otherwise its text is added to the
    // message as the reason.
    const std::string refusal = HttpClient::RefusalOf(address);
    NotNegative(static_cast<float>(c.freeCash.diamondBonus), "freeCash.diamondBonus");
    NotNegative(static_cast<float>(c.freeCash.watchAdLimited), "freeCash.watchAdLimited");
    NotNegative(static_cast<float>(c.freeCash.cooldownPerAds), "freeCash.cooldownPerAds");
    Require(refusal.empty(), "freeCash.timeServer must be an https address (plain http for loopback hosts only): " + refusal);
    // The emptiness test must come first. This line runs even when the address was refused above,
    // and back() on an empty string is undefined.
    Require(!address.empty() && address.back() == '/', "freeCash.timeServer must end with \"/\"");
  }

  // What every kind's tuning must hold: a real manager price, upgrade prices that grow, and bonus
  // levels to reach.
  void CheckStation(const Configuration::StationTuning& t, const std::string& key) {
    Price(t.baseManagerPrice, key + ".baseManagerPrice");
    Positive(t.hireManagerFactor, key + ".hireManagerFactor");
    PriceGrowth(t.upgradePriceFactor, key + ".upgradePriceFactor");
    Bonus(t.bonus, key + ".bonus");
    BonusDiamonds(t.bonus, key + ".bonus");
  }

  void CheckKitchen() {
    const auto& k = c.kitchen;
    // CheckBarrier divides by this step, and relies on this check having recorded the failure when
    // it is 0.
    Require(k.barrierStep != 0, "kitchen.barrierStep must not be 0");
    Price(k.baseUnlockPrice, "kitchen.baseUnlockPrice");
    Require(k.minSuperCashUnlock <= k.maxSuperCashUnlock,
            "kitchen.minSuperCashUnlock must not exceed kitchen.maxSuperCashUnlock");
    Divisor(k.baseCookingTime, "kitchen.baseCookingTime");
    Divisor(k.baseWalkingSpeed, "kitchen.baseWalkingSpeed");
    Positive(k.unlockPriceFactor, "kitchen.unlockPriceFactor");
    NotNegative(k.upgradeBonusFactor, "kitchen.upgradeBonusFactor");
    Positive(k.unlockBarrierFactor, "kitchen.unlockBarrierFactor");
    Positive(k.transporterCapacityFactor, "kitchen.transporterCapacityFactor");
    Ascending(k.bonusTransporterLevel, "kitchen.bonusTransporterLevel");
  }

  void CheckElevator() {
    const auto& e = c.elevator;
    Price(e.baseUpgradePrice, "elevator.baseUpgradePrice");
    // Zero is allowed for the percent factors, whereas the two divisors below refuse it.
    NotNegative(e.loadFactor, "elevator.loadFactor");
    Divisor(e.baseLoadingTime, "elevator.baseLoadingTime");
    Divisor(e.baseMovementSpeed, "elevator.baseMovementSpeed");
    NotNegative(e.movementSpeedFactor, "elevator.movementSpeedFactor");
    NotNegative(e.upgradeLoadBonusFactor, "elevator.upgradeLoadBonusFactor");
  }

  void CheckRestaurant() {
    const auto& r = c.restaurant;
    Price(r.baseUpgradePrice, "restaurant.baseUpgradePrice");
    Divisor(r.baseLoadingTime, "restaurant.baseLoadingTime");
    Divisor(r.baseWalkingSpeed, "restaurant.baseWalkingSpeed");
    NotNegative(r.loadFactor, "restaurant.loadFactor");
    NotNegative(r.upgradeLoadBonusFactor, "restaurant.upgradeLoadBonusFactor");
    Ascending(r.bonusWaiterLevel, "restaurant.bonusWaiterLevel");
  }

  // Entry n - 1 serves the barrier after n * barrierStep floors.
  void CheckBarrier() {
    // Require does not stop the run, so without this return the next line would divide by zero.
    if (c.kitchen.barrierStep == 0) return;  // already refused
    // The division rounds down: 30 floors with a step of 4 need 7 entries, the last for floor 28,
    // and floors 29 and 30 need none.
    const int64_t needed = int64_t{c.kitchen.maxFloor} / c.kitchen.barrierStep;
    Require(static_cast<int64_t>(c.barrier.size()) >= needed,
            "barrier must hold at least " + std::to_string(needed) +
                " entries (kitchen.maxFloor / kitchen.barrierStep)");
    // Surplus entries are allowed, but they must keep the same rules as the needed ones.
    for (size_t i = 0; i < c.barrier.size(); ++i) {
      const std::string entry = "barrier[" + std::to_string(i) + "]";
      Price(c.barrier[i].diamondToUnlock, entry + ".diamondToUnlock");
      Require(c.barrier[i].unlockDuration >= 1, entry + ".unlockDuration must be at least 1 second");
      Require(c.barrier[i].reduceProcessTime >= 1, entry + ".reduceProcessTime must be at least 1 second");
    }
  }

  // The roll draws again until the skill suits the station, so each station needs one it can reach.
  void CheckSkillRate() {
    // Comes before the search because IsPickReachable expects rates that are not negative.
    Weights(RatesOf(c.skillRate), "skillRate");
    for (const StationKind& kind : StationKinds()) {
      bool found = false;
      // Both conditions must hold for the same entry: an allowed skill that the pick can never
      // return does not help the station. An empty table finds nothing and is refused.
      for (size_t i = 0; i < c.skillRate.size() && !found; ++i)
        found = IsSkillAllowedAt(c.skillRate[i].skill, kind.location) && IsSkillReachable(c.skillRate, i);
      Require(found, std::string("skillRate has no reachable skill allowed at the ") + NameOf(kind.location));
    }
  }

  // The pick that skips juniors starts at the second entry, so that entry must be the Junior one.
  void CheckExperienceRate() {
    Weights(RatesOf(c.experienceRate), "experienceRate");
    // The emptiness test protects front(), since an empty table has passed Weights with a total of
    // 0.
    Require(!c.experienceRate.empty() && c.experienceRate.front().experience == Experience::Junior,
            "experienceRate must start with the Junior entry");
  }

  // Every grade one of the two grade picks can return, with every skill some station's roll can return.
  // A skill multiplies a speed or a load by its strength (0 would stop the station for good) or
  // takes its strength in percent off a price (at most the whole price), and runs for a while before a rest.
  void CheckSkillEffective() {
    // Looks at every listed entry, including those for grades or skills no roll returns; whether
    // the needed entries exist is decided further down.
    for (size_t i = 0; i < c.skillEffective.size(); ++i) {
      const auto& entry = c.skillEffective[i];
      const std::string field = "skillEffective[" + std::to_string(i) + "]";
      if (entry.skill == ManagerSkill::UpgradeCost)
        NotNegative(static_cast<float>(entry.effective), field + ".effective");
      else
        Require(entry.effective >= 1, field + ".effective must be at least 1 (it multiplies a speed or a load)");
      Require(entry.remaining >= 1, field + ".remaining must be at least 1 second");
      // A rest of 0 passes, while the active time above must last at least a second.
      NotNegative(static_cast<float>(entry.cooldown), field + ".cooldown");
    }
    const std::vector<int32_t> rates = RatesOf(c.experienceRate);
    const std::span<const int32_t> all(rates);
    for (size_t e = 0; e < rates.size(); ++e) {
      // The second pick sees the table without its first entry, so entry e sits at e - 1 there.
      // With rates 70, 0, 30 the full pick never returns entry 1, but the shortened pick starts
      // with it and can, so its grade counts as drawn. Testing e > 0 first keeps e - 1 from
      // wrapping around.
      const bool drawn = IsPickReachable(all, e) || (e > 0 && IsPickReachable(all.subspan(1), e - 1));
      if (drawn) CheckSkillsOf(c.experienceRate[e].experience);
    }
  }
  // Called once per grade that can be drawn; a grade neither pick returns may lack entries.
  void CheckSkillsOf(Experience experience) {
    for (size_t i = 0; i < c.skillRate.size(); ++i) {
      const ManagerSkill skill = c.skillRate[i].skill;
      bool allowed = false;
      for (const StationKind& kind : StationKinds()) allowed = allowed || IsSkillAllowedAt(skill, kind.location);
      // A skill no station allows, or one the weights never yield, needs no strength entry.
      if (!allowed || !IsSkillReachable(c.skillRate, i)) continue;
      // One matching entry is enough; repeated pairs are not refused.
      bool listed = false;
      for (const auto& entry : c.skillEffective)
        listed = listed || (entry.experience == experience && entry.skill == skill);
      Require(listed, std::string("skillEffective has no entry for experience ") + NameOf(experience) +
                          " with skill " + NameOf(skill));
    }
  }

  const Configuration& c;
  // Empty while no rule is broken, and FirstBroken returns it as it is.
  std::string failure;
};

// The configuration stays empty in the result, so a refused file never hands out a partly filled
// record.
ConfigurationResult Refused(std::string_view fileName, const std::string& error) {
  ConfigurationResult result;
  result.error = std::string(fileName) + ": " + error;
  return result;
}

}  // namespace

// Only fetches the text; parsing, checking and logging happen in LoadFromText, which gives the
// same result for text from any source.
ConfigurationResult ConfigurationLoader::Load(const std::filesystem::path& path) {
  const std::string fileName = path.string();
  const auto text = JsonFile::ReadText(path);
  if (!text) return Refused(fileName, "could not be read");
  return LoadFromText(*text, fileName);
}

ConfigurationResult ConfigurationLoader::LoadFromText(std::string_view text, std::string_view fileName) {
  JsonFile::Parsed parsed = JsonFile::ParseObject(text);
  if (!parsed.error.empty()) return Refused(fileName, parsed.error);
  try {
    const Json& json = parsed.json;
    // Built inside the optional and filled there, so the finished record can be moved into the
    // result.
    auto configuration = std::make_optional<Configuration>();
    JsonRecord::Reading reading;
    // The empty path stands for the root, so messages begin with the member's name.
    JsonRecord::Read(json, "", *configuration, reading);
    std::string error = std::move(reading.error);
    // The rules run only on a completely read record. Otherwise a field never filled could break a
    // rule and hide the real error.
    if (error.empty()) error = Rules(*configuration).FirstBroken();
    if (!error.empty()) return Refused(fileName, error);
    // Reached only once the file is accepted: a refused file reports its one error and none of its
    // warnings.
    for (const std::string& warning : reading.warnings)
      Logs::ShowGameLog(std::string(fileName) + ": warning: " + warning);
    return ConfigurationResult{std::move(configuration), {}};
  } catch (const std::exception& failure) {
    // An exception, for instance from a failed allocation, becomes an ordinary refusal, so callers
    // have just one kind of failure to handle.
    return Refused(fileName, std::string("could not be loaded (") + failure.what() + ")");
  }
}

bool IsPickReachable(std::span<const int32_t> rates, size_t index) {
  // Also covers an empty list, where no index is valid.
  if (index >= rates.size()) return false;
  if (index == 0) return true;
  // A 64-bit sum, because this function can be called with rates whose total was never checked.
  int64_t fromHere = 0;
  for (size_t i = index; i < rates.size(); ++i) fromHere += rates[i];
  // With rates 5, 1 the draw runs from 0 to 5 and the first entry takes it all, so entry 1 is
  // unreachable. With 5, 1, 1 a draw of 6 leaves 1 after the first entry, so entry 1 wins it and
  // entry 2 never does.
  return rates[index] >= 1 && fromHere >= 2;
}

bool IsSkillReachable(const std::vector<Configuration::SkillRate>& skillRate, size_t index) {
  // The rates are copied on every call, so a caller looping over the table does well to try
  // cheaper conditions first.
  const std::vector<int32_t> rates = RatesOf(skillRate);
  return IsPickReachable(rates, index);
}
