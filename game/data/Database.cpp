// Constructors of a new player's state.
#include "game/data/Database.h"

#include <cassert>

#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "game/data/Configuration.h"
#include "game/data/StationKinds.h"

namespace {
// Builds a new player's records from the tuning data and gives access to the restaurant being
// played. The stamps are game time written as general date-time text, the form that
// DateTimeText::ParseGeneral reads back.
std::string NowText() { return DateTimeText::FormatGeneral(GameTime::Now()); }
}  // namespace

FreeCoinData FreeCoinData::New() {
  FreeCoinData data;
  data.lastTimeWatchAd = NowText();
  data.lastTimeGetFree = NowText();
  return data;
}

Restaurant::Restaurant(const Configuration& configuration) : dateTime(NowText()) {
  barrier.nextBarrierFloor = configuration.kitchen.barrierStep;
}

Database::Database(const Configuration& configuration) {
  // Current() depends on this entry: targetRestaurant starts at 0, so the list must hold a
  // restaurant before anyone asks for it.
  restaurant.push_back(std::make_unique<Restaurant>(configuration));
  freeCashData = FreeCoinData::New();
  cash = configuration.general.startCash;
  diamond = configuration.general.startDiamond;
}

Restaurant& Database::Current() {
  assert(targetRestaurant >= 0 && static_cast<size_t>(targetRestaurant) < restaurant.size());
  return *restaurant[static_cast<size_t>(targetRestaurant)];
}

const Restaurant& Database::Current() const {
  assert(targetRestaurant >= 0 && static_cast<size_t>(targetRestaurant) < restaurant.size());
  return *restaurant[static_cast<size_t>(targetRestaurant)];
}

int32_t& Restaurant::RecruitmentOf(Location location) {
  // The table holds a pointer to member for the kind, so the reference returned is the counter
  // inside this restaurant, and writing through it changes the saved state.
  return this->*StationKindOf(location).recruitment;
}
