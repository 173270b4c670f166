// The hero collection: cards, display, selection, earned cards and the gain bonus.
#include "game/meta/HeroCardManager.h"

#include <algorithm>
#include <cmath>

#include "engine/DecimalText.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Logs.h"
#include "game/data/GameUtilities.h"
#include "game/meta/HeroCard.h"

namespace {
// Keeps the heroes' stored state, card count and level in memory and turns the selected hero's
// percentages into a bonus on gains. Start loads the store, builds the cards, repairs the stored
// selection and draws the panel, in that order, because the later steps index what the earlier
// ones filled. A later change edits the memory copy, writes it through Persist and redraws the
// cards. Display and selection are separate: SetActivePlayer changes what the panel shows, while
// the bonus follows `selectedHero` and `isCardActivate`.
constexpr const char* activeHeroKey = "ActiveHeroId";
// Below this a float holds every whole number exactly.
constexpr double floatExact = 16777216.0;  // 2^24

// State and level are keyed by the hero's name, so renaming a hero in the table leaves its stored
// progress behind.
std::string StateKey(std::string_view name) { return std::string(name) + "State"; }
std::string LevelKey(std::string_view name) { return std::string(name) + "Level"; }
// Keyed by position in the table, unlike the two above: id 3 gives "TotalCard3iHave". Reordering
// the table would hand the counts to other heroes.
std::string CardKey(int32_t id) { return "TotalCard" + std::to_string(id) + "iHave"; }

// A percentage as a plain number: "5", "2.5".
std::string PlainNumber(float value) { return DecimalText::ShortestText(value); }

void Show(Text* label, std::string_view text) {
  if (label) label->SetText(text);
}
// Switches the part's whole game object; a part the template leaves unset is skipped.
void ShowObject(Component* part, bool show) {
  if (part) part->gameObject().SetActive(show);
}
}  // namespace

HeroCardManager::~HeroCardManager() { ForgetInstance(Instance, *this); }

void HeroCardManager::Awake() {
  RegisterInstance(Instance, *this);
  // A save that comes before Start writes nothing here, because `progress` and `activeHeroId` are
  // still empty.
  entriesInSave.Join([this](KeyValueStore& target) { Write(target); });
}

void HeroCardManager::Start() {
  if (!heroCards || heroCards->cardDetails.empty()) {
    Logs::ShowGameError("the hero collection has no hero table; no cards are shown");
    return;
  }
  Load();
  // One card per table row, in table order, so an index into `cards` is also the hero's id.
  for (size_t i = 0; i < heroCards->cardDetails.size(); ++i) {
    HeroCard* card = scene().Instantiate(cardListObj, listParent).GetComponent<HeroCard>();
    cards.push_back(card);
  }
  RestoreSelection();
  RefreshAllCards();
  SetActivePlayer(0);
}

// False for any id until Load has run, which makes the state and card queries fall back to their
// defaults.
bool HeroCardManager::Valid(int32_t id) const {
  return id >= 0 && static_cast<size_t>(id) < progress.size();  // one entry per hero once loaded
}

void HeroCardManager::Load() {
  // A key holding anything but a number counts as absent: it is replaced only when its value changes.
  progress.clear();
  for (size_t i = 0; i < heroCards->cardDetails.size(); ++i) {
    const std::string& name = heroCards->cardDetails[i].heroName;
    // State and cards are read without a default, so an absent key stays an empty optional and
    // Write skips it; the level defaults to 0.
    progress.push_back(
        {store.GetInt(StateKey(name)), store.GetInt(CardKey(static_cast<int32_t>(i))), store.GetInt(LevelKey(name), 0)});
  }
  activeHeroId = store.GetInt(activeHeroKey);
}

// Serves both a save's transaction and Persist. Levels are left out because nothing here changes
// them.
void HeroCardManager::Write(KeyValueStore& target) const {
  // A failed write fails the save's transaction; the store has logged why.
  for (size_t i = 0; i < progress.size(); ++i) {
    const auto id = static_cast<int32_t>(i);
    if (progress[i].state) (void)target.SetInt(StateKey(Hero(id).heroName), *progress[i].state);
    if (progress[i].cards) (void)target.SetInt(CardKey(id), *progress[i].cards);
  }
  if (activeHeroId) (void)target.SetInt(activeHeroKey, *activeHeroId);
}

// A failed commit is logged and the memory copy keeps the new values, so the next write tries them
// again.
void HeroCardManager::Persist() {
  store.BeginGroup();
  Write(store);
  if (!store.CommitGroup()) Logs::ShowGameError("could not store the heroes' progress: " + store.LastError());
}

// With duplicate names the first row wins, and SelectCard then refuses the later row because its
// id does not match.
int32_t HeroCardManager::IdOf(std::string_view name) const {
  if (!heroCards) return noHero;
  for (size_t i = 0; i < heroCards->cardDetails.size(); ++i)
    if (heroCards->cardDetails[i].heroName == name) return static_cast<int32_t>(i);
  return noHero;
}

int32_t HeroCardManager::StateOf(int32_t id) const {
  return Valid(id) ? progress[static_cast<size_t>(id)].state.value_or(notOwned) : notOwned;
}

int32_t HeroCardManager::CardsOf(int32_t id) const {
  return Valid(id) ? progress[static_cast<size_t>(id)].cards.value_or(0) : 0;
}

// Has no range check: the caller must have tested the id with Valid first.
int32_t HeroCardManager::LevelOf(int32_t id) const { return progress[static_cast<size_t>(id)].level; }

// Changes memory only; the caller passes a valid id and calls Persist afterwards. Once set, the
// state is no longer absent and its key gets written.
void HeroCardManager::SetState(int32_t id, int32_t state) { progress[static_cast<size_t>(id)].state = state; }

// The stored id counts only if that hero's own state is `selected` too. With id 2 stored but hero
// 2 merely owned, the selection becomes noHero and the id is rewritten as -1.
void HeroCardManager::RestoreSelection() {
  const int32_t stored = activeHeroId.value_or(noHero);
  selectedHero = noHero;
  if (stored != noHero) {
    if (Valid(stored) && StateOf(stored) == selected)
      selectedHero = stored;
    else
      Logs::ShowGameError("the stored selected hero " + std::to_string(stored) +
                          " is not a selected hero of the table; no hero is selected");
  }
  bool repaired = selectedHero == noHero && stored != noHero;
  if (repaired) activeHeroId = noHero;
  // An older build could leave a second hero stored as selected: it goes back to owned.
  for (int32_t id = 0; Valid(id); ++id)
    if (id != selectedHero && StateOf(id) == selected) {
      SetState(id, owned);
      repaired = true;
      Logs::ShowGameError("hero " + Hero(id).heroName + " was stored as selected beside another; now owned");
    }
  // Writes only after a repair, so an ordinary start leaves the store untouched.
  if (repaired) Persist();
  isCardActivate = selectedHero != noHero;
}

// Redraws from `progress` alone, so call it after the state has changed, not before.
void HeroCardManager::RefreshAllCards() {
  for (size_t i = 0; i < cards.size(); ++i) {
    HeroCard& card = *cards[i];
    const auto id = static_cast<int32_t>(i);
    card.cardId = id;
    card.cardName = Hero(id).heroName;
    if (card.charImg) card.charImg->sprite = Hero(id).heroImg;
    switch (StateOf(id)) {
      case selected:
        ShowObject(card.btnSelect, false);
        ShowObject(card.btnUnselect, true);
        ShowObject(card.txtCollect, false);
        break;
      case owned:
        ShowObject(card.btnSelect, true);
        ShowObject(card.btnUnselect, false);
        ShowObject(card.txtCollect, false);
        break;
      case notOwned:
        ShowObject(card.txtCollect, true);
        Show(card.txtCollect, std::to_string(CardsOf(id)) + "/" + std::to_string(unlockAfterCollectCard));
        ShowObject(card.btnSelect, false);
        ShowObject(card.btnUnselect, false);
        break;
      default:
        break;  // a state this build does not know: the card stays as it was
    }
  }
}

// Changes the display only; the stored selection and the bonus stay as they are.
void HeroCardManager::SetActivePlayer(int32_t cardId) {
  if (!Valid(cardId)) {
    Logs::ShowGameError("there is no hero " + std::to_string(cardId) + " to put on display");
    return;
  }
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i]->cardImg) cards[i]->cardImg->sprite = cards[i]->cardSp[static_cast<int32_t>(i) == cardId ? 1 : 0];
  const CardDetail& hero = Hero(cardId);
  activeHero = {cardId, hero.heroName, LevelOf(cardId), hero.playerBio};
  if (currentHeroImg) {
    currentHeroImg->sprite = hero.heroImg;
    currentHeroImg->color = {1.0f, 1.0f, 1.0f, 1.0f};
  }
  const int32_t level = activeHero.currentLevel;
  // Levels count from 0 but are shown from 1: level 0 fills 1/5 of the bar and level 4 fills it.
  if (levelSlider) levelSlider->SetFillAmount(static_cast<float>(level + 1) / static_cast<float>(levelSteps));
  Show(txtLevel, std::to_string(level + 1));
  Show(txtCurrentPlayerBio, hero.playerBio);
  Show(txtCurrentHeroName, hero.heroName);
  Show(txtCashAdd, GameUtilities::String::Signed(PlainNumber(At(ListOf(hero, Gain::Cash), level))) + "%");
  Show(txtStaminaAdd, GameUtilities::String::Signed(PlainNumber(At(ListOf(hero, Gain::Stamina), level))) + "%");
  Show(txtDaimondAdd, GameUtilities::String::Signed(PlainNumber(At(ListOf(hero, Gain::Diamond), level))) + "%");
}

void HeroCardManager::CardRewarded(int32_t cardid) {
  if (!Valid(cardid)) {
    Logs::ShowGameError("a card of hero " + std::to_string(cardid) + " was earned, which the table lacks");
    return;
  }
  if (StateOf(cardid) != notOwned) return;  // owned or selected: an extra card changes nothing
  // With the default of 4, a hero holding 2 cards is stored with 3, and the next card unlocks it.
  // That last card is not added to the stored count; the state records the ownership.
  const int32_t n = CardsOf(cardid) + 1;
  if (n < unlockAfterCollectCard) {
    progress[static_cast<size_t>(cardid)].cards = n;
    Persist();
    RefreshAllCards();
  } else {
    UnlockCard(Hero(cardid).heroName);
  }
}

std::string HeroCardManager::GetHeroNameById(int32_t id) const { return Valid(id) ? Hero(id).heroName : ""; }

void HeroCardManager::UnlockCard(std::string_view name) {
  const int32_t id = IdOf(name);
  if (id == noHero) return;
  // A hero already owned or selected keeps its state, so unlocking twice cannot undo a selection.
  if (StateOf(id) == notOwned) {
    SetState(id, owned);
    Persist();
  }
  RefreshAllCards();
}

// The bonus goes off whatever name is passed; the name decides only which hero's state returns to
// owned.
void HeroCardManager::UnSelectCard(std::string_view name) {
  isCardActivate = false;
  selectedHero = noHero;
  activeHeroId = noHero;
  const int32_t id = IdOf(name);
  if (id != noHero && StateOf(id) == selected) SetState(id, owned);
  Persist();
  RefreshAllCards();
}

void HeroCardManager::SelectCard(std::string_view name, int32_t id) {
  // Name and id must point to the same row, since the state is changed by id while the card
  // supplies both.
  if (!Valid(id) || IdOf(name) != id || StateOf(id) == notOwned) {
    Logs::ShowGameError("hero " + std::string(name) + " is not owned and cannot be selected");
    return;
  }
  const int32_t before = activeHeroId.value_or(noHero);
  // The earlier hero is released before the new one is marked, and both changes go out in one
  // Persist, so the store does not hold two selected heroes between writes. Selecting the same
  // hero again skips this step.
  if (Valid(before) && before != id && StateOf(before) == selected) SetState(before, owned);
  activeHeroId = id;
  SetState(id, selected);
  Persist();
  selectedHero = id;
  isCardActivate = true;
  RefreshAllCards();
}

const std::vector<float>& HeroCardManager::ListOf(const CardDetail& hero, Gain gain) {
  switch (gain) {
    case Gain::Cash:
      return hero.addCashPercent.cashPercentages;
    case Gain::Diamond:
      return hero.addDiamondPercent.diamondPercentages;
    case Gain::Stamina:
      break;
  }
  // Stamina leaves the switch by its break and ends here, so each path returns a reference into
  // the table.
  return hero.addStaminaPercent.staminaPercentages;
}

// The level is clamped to the list: level 7 in a list of five reads index 4. An empty list gives
// 0, which means no bonus.
float HeroCardManager::At(const std::vector<float>& list, int32_t level) {
  if (list.empty()) return 0.0f;
  return list[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(list.size()) - 1))];
}

double HeroCardManager::WithBonus(double amount, Gain gain) const {
  if (!isCardActivate || !Valid(selectedHero)) return amount;
  const float p = At(ListOf(Hero(selectedHero), gain), LevelOf(selectedHero));
  // Rounds up, so a fraction becomes a whole point: 10 with 2.5 percent is 10.25 and returns 11.
  // From 2^24 on a float would lose whole units of the amount, so the sum is done in double.
  if (std::abs(amount) < floatExact) {
    const auto a = static_cast<float>(amount);
    return std::ceil(a * p / 100.0f + a);
  }
  return std::ceil(amount * static_cast<double>(p) / 100.0 + amount);
}

double HeroCardManager::GetCashAfterAdd(double amount) const { return WithBonus(amount, Gain::Cash); }

int32_t HeroCardManager::GetDiamondAfterAdd(int32_t amount) const {
  // The bonus is computed in double and brought back to 32 bits only at the end.
  return Number::ToInt32(WithBonus(amount, Gain::Diamond));
}

int32_t HeroCardManager::GetStaminaAfterAdd(int32_t amount) const {
  return Number::ToInt32(WithBonus(amount, Gain::Stamina));
}
