// The upgrade panel's texts, step choice and press, for any station.
#include "game/upgrades/UpgradePopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/production/StationController.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

namespace {
// Inside the class the member function Show hides this helper, so the methods below reach it as
// ::Show; a plain Show there would mean filling the whole panel.
void Show(Text& label, std::string_view text) { GameUtilities::String::ToText(label, text); }

// Turns one working number into label text by its form, for present values and for gains alike, so
// both columns of the panel read the same way.
std::string NumberText(StationNumber::Form form, double value) {
  switch (form) {
    case StationNumber::Form::Money:
      return GameUtilities::Currencies::Convert(value);
    case StationNumber::Form::MoneyPerSecond:
      return GameUtilities::Currencies::Convert(value) + "/s";
    case StationNumber::Form::Count:
      // The cast drops the fraction instead of rounding: 3.9 is written as 3.
      return Number::ToText(static_cast<int64_t>(value));
    case StationNumber::Form::Speed:
      return Number::ToText(Number::RoundTo(value, 2));
  }
  return {};
}

// What the press changes, signed; a speed's difference is taken in single precision. A fall (the
// elevator's trips grown longer with floors bought since its last upgrade) is written as its size
// after a minus, in the same short form as a gain ("-1.5K/s").
std::string GainText(const StationNumber& now, const StationNumber& after) {
  const double gain = now.form == StationNumber::Form::Speed
                          ? static_cast<double>(static_cast<float>(after.value) - static_cast<float>(now.value))
                          : after.value - now.value;
  if (gain < 0) return "-" + NumberText(now.form, -gain);
  return GameUtilities::String::Signed(NumberText(now.form, gain));
}

// Read from the database at each call and not kept, so the MAX step follows the cash of the
// moment.
double Wallet() { return GameManager::Instance().database->cash; }
}  // namespace

void UpgradePopup::Start() {
  // Subscribed here and not in Show, so showing the panel again adds no second listener;
  // OnCashChange itself ignores changes that arrive while the panel is closed.
  GameManager::Instance().onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
}

// Needs a station: callers test `station` first, or run from Show, which has just set it.
int32_t UpgradePopup::MaxLevel() const { return GameProcess::Instance().GetMaxLevel(station->location()); }

// Also false when no station is set, so a false result alone does not allow using `station`;
// Upgrade and the refreshes test the pointer as well.
bool UpgradePopup::IsMaxLevel() const { return station && station->level() >= MaxLevel(); }

int32_t UpgradePopup::LevelsPerPress() const {
  const int32_t chosen =
      upgradeStep != 0 ? upgradeStep
                       : GameProcess::Instance().GetMaxUpgradeLevel(Wallet(), station->boostController->upgradeCostReduced,
                                                                    station->level(), station->location(), station->floor());
  // At least 1, so the panel still has a price and a gain to show when the wallet covers no level.
  // The upper bound is the whole climb from level 1, not the levels left: with a maximum of 100,
  // x10 at level 95 stays 10, and the check against the maximum (105 > 100) refuses the press.
  return chosen < 1 ? 1 : std::min(chosen, MaxLevel() - 1);
}

double UpgradePopup::PriceOf(int32_t levels) const {
  // Starts from the station's present level and uses the same cost reduction and floor as the MAX
  // count in LevelsPerPress, so count and price agree.
  return GameProcess::Instance().GetUpgradePrice(station->level(), levels, station->boostController->upgradeCostReduced,
                                                 station->location(), station->floor());
}

void UpgradePopup::Show(StationController& shown) {
  // Set before anything else, because IsMaxLevel, LevelsPerPress and PriceOf read `station` and
  // not the parameter.
  station = &shown;
  const GameProcess& rules = GameProcess::Instance();
  const int32_t level = shown.level();
  const Location location = shown.location();
  ::Show(*title, std::string(kind->name) + " Lv." + Number::ToText(level));
  const int32_t last = rules.GetLastBonusAtLevel(level, location);
  const int32_t nextBonus = rules.GetNextBonusAtLevel(level, location);
  const bool noBonusLeft = nextBonus == GameProcess::noNextBonus;
  // Progress between the two bonus levels, in single precision; full once no bonus is left.
  const auto progress = [&](int32_t levels) {
    // With bonus levels 10 and 25, level 13 gives 3 / 15 = 0.2. Without a next bonus, nextBonus is
    // just a marker and must stay out of the division.
    return noBonusLeft ? 1.0f : static_cast<float>(levels - last) / static_cast<float>(nextBonus - last);
  };
  ::Show(*currentLevel, "Level " + Number::ToText(level));
  ::Show(*nextLevel, noBonusLeft ? "Boost maximum." : "Next boost at level " + Number::ToText(nextBonus));
  currentLevelFill->SetFillAmount(progress(level));
  const StationNumbers now = shown.Numbers();
  // Stops at the shorter list; labels beyond the station's numbers keep their text.
  for (size_t i = 0; i < current.size() && i < now.size(); ++i) ::Show(*current[i], NumberText(now[i].form, now[i].value));

  if (IsMaxLevel()) {
    for (Text* label : next) ::Show(*label, "Max");
    ::Show(*levelNumber, "Max");
    ::Show(*upgradePrice, "0");
    upgradeButton->sprite = disableSprite;
  } else {
    const int32_t levels = LevelsPerPress();
    // Asks the station for its numbers at the target level without raising it, so the gain is a
    // preview.
    const StationNumbers after = shown.NumbersAt(level + levels);
    // Pairs the lists by index, so Numbers and NumbersAt must give their rows in the same order.
    for (size_t i = 0; i < next.size() && i < now.size() && i < after.size(); ++i) ::Show(*next[i], GainText(now[i], after[i]));
    const double price = PriceOf(levels);
    ::Show(*levelNumber, "Level Up x" + Number::ToText(levels));
    ::Show(*upgradePrice, GameUtilities::Currencies::Convert(price));
    // The same two conditions as in Upgrade, so the button's look matches what a press will do;
    // the sum is widened to 64 bits so that it cannot overflow.
    const bool affordable = GameManager::Instance().CanSpend(price) && static_cast<int64_t>(level) + levels <= MaxLevel();
    upgradeButton->sprite = affordable ? enableSprite : disableSprite;
    nextLevelFill->SetFillAmount(progress(level + levels));
    const int32_t bonus = rules.GetDiamondBonus(level + levels, level, location);
    ::Show(*bonusDiamond, GameUtilities::String::Signed(Number::ToText(bonus)));
    bonusDiamond->gameObject().SetActive(bonus > 0);
  }

  if (!popup->activeSelf()) {
    SoundManager::Instance().Play("Popup");
    popup->SetActive(true);
  }
}

void UpgradePopup::SelectUpgradeStep(int32_t value) {
  upgradeStep = value;
  // `selection` is ordered x1, x10, x50, MAX, so MAX, passed as 0, takes index 3; a value other
  // than 0, 10 and 50 falls to the x1 place.
  const size_t index = value == 0 ? 3 : value == 10 ? 1 : value == 50 ? 2 : 0;
  handle->localPosition = selection[index]->localPosition;
  if (station && !IsMaxLevel()) Show(*station);
  Track("SelectUpgradeStep");
}

// Recomputes levels and price from the present state instead of trusting what the labels say, then
// pays, raises, saves and redraws.
void UpgradePopup::Upgrade() {
  if (!station || IsMaxLevel()) return;
  StationController& upgraded = *station;
  const int32_t level = upgraded.level();
  const int32_t levels = LevelsPerPress();
  // Taken before RaiseLevel, because PriceOf starts at the station's level; afterwards it would be
  // the price of the following press.
  const double price = PriceOf(levels);
  GameManager& hub = GameManager::Instance();
  if (!hub.CanSpend(price) || static_cast<int64_t>(level) + levels > MaxLevel()) return;
  hub.SetDiamond(GameProcess::Instance().GetDiamondBonus(level + levels, level, upgraded.location()));
  upgraded.RaiseLevel(levels);
  // Takes the change and not the new balance, hence the minus.
  hub.SetCash(-price);
  hub.IdleCashCompute();
  DataManager::Instance().SaveDatabase();  // a purchase is kept at once, whatever comes next
  SoundManager::Instance().Play("Upgrade");
  Show(upgraded);
  Track("Upgrade");
}

void UpgradePopup::Close() {
  // With no station, cash changes are ignored and a step button just stores its step, so neither
  // can reopen the panel through Show.
  station = nullptr;
  popup->SetActive(false);
  Track("ClosePopup");
}

void UpgradePopup::OnCashChange(double) {
  // The amount passed in is not used, since Show reads the wallet itself. At the maximum level
  // nothing on the panel depends on cash.
  if (station && popup->activeSelf() && !IsMaxLevel()) Show(*station);
}

void UpgradePopup::Track(const char* action) const {
  // Tracking is optional: without an instance the action goes unrecorded and the panel works as
  // before.
  if (Tracking::instance) Tracking::instance->UI_Interaction(kind->panelName, action);
}
