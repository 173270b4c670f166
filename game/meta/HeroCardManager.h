// The hero collection: one card per hero of the hero table in the heroes panel, the hero on
// display, the cards earned, selecting and unselecting, and the bonus of the selected hero that every
// cash, diamond and stamina gain passes through. The progress is read from the key-value store once,
// at start, kept in memory, and written back inside every save's transaction and at once after each
// change (in the transaction of the save it happens in, if any), under the keys:
//   "<name>State"           0 not owned (collecting cards), 1 owned, 2 selected
//   "TotalCard<id>iHave"    cards collected for a hero not yet owned
//   "<name>Level"           the hero's level (read only; 0 when absent)
//   "ActiveHeroId"          the selected hero, -1 after an unselect
// A key the store did not hold stays absent until its value changes. At most one hero is ever
// stored as selected: selecting unselects the hero "ActiveHeroId" names, and the selection (with its
// bonus) is restored from it at start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/data/HeroCardDetails.h"
#include "game/data/SavedEntries.h"

class GameObject;
class HeroCard;
class Image;
class KeyValueStore;
class Text;

// The hero on display.
struct ActiveHero {
  int32_t id = 0;
  std::string hName;
  int32_t currentLevel = 0;
  std::string playerBio;
};

class HeroCardManager : public Component {
 public:
  // The scene's one manager, set when the component is created; a second copy removes itself.
  static inline HeroCardManager* Instance = nullptr;

  static constexpr int32_t notOwned = 0;
  static constexpr int32_t owned = 1;
  static constexpr int32_t selected = 2;
  static constexpr int32_t noHero = -1;
  static constexpr int32_t levelSteps = 5;  // the level bar is full at level 5

  // The store must outlive the component.
  explicit HeroCardManager(KeyValueStore& store) : store(store) {}
  ~HeroCardManager() override;

  // Settings from the scene.
  const HeroCardDetails* heroCards = nullptr;
  std::string cardListObj;  // the card template
  GameObject* listParent = nullptr;
  int32_t unlockAfterCollectCard = 4;
  Image* currentHeroImg = nullptr;
  Text* txtCurrentPlayerBio = nullptr;
  Text* txtCurrentHeroName = nullptr;
  Text* txtStaminaAdd = nullptr;
  Text* txtCashAdd = nullptr;
  Text* txtDaimondAdd = nullptr;
  Image* levelSlider = nullptr;  // filled to (level + 1) / 5
  Text* txtLevel = nullptr;

  // Run-time state.
  std::vector<HeroCard*> cards;  // in table order
  ActiveHero activeHero;         // the hero on display
  bool isCardActivate = false;   // the bonus is on
  int32_t selectedHero = noHero; // whose bonus applies while it is on

  // One card of hero `cardid` was earned; the card that reaches unlockAfterCollectCard owns the hero.
  // A card for a hero already owned or selected leaves it as it is.
  void CardRewarded(int32_t cardid);
  std::string GetHeroNameById(int32_t id) const;
  // A gain with the selected hero's bonus: the smallest whole number not below
  // amount x p / 100 + amount (single precision below 2^24, double beyond, so never below amount).
  double GetCashAfterAdd(double amount) const;
  int32_t GetDiamondAfterAdd(int32_t amount) const;
  int32_t GetStaminaAfterAdd(int32_t amount) const;

  void SetActivePlayer(int32_t cardId);
  // Selects an owned hero: the hero selected before goes back to owned, this one is stored as
  // selected and under "ActiveHeroId", and the bonus comes on. A hero not owned is refused.
  void SelectCard(std::string_view name, int32_t id);
  // The bonus goes off and "ActiveHeroId" becomes -1; the named hero goes back to owned if it was
  // selected (a hero not owned stays not owned).
  void UnSelectCard(std::string_view name);
  void UnlockCard(std::string_view name);

  int32_t StateOf(int32_t id) const;
  int32_t CardsOf(int32_t id) const;

 protected:
  void Awake() override;
  void OnDestroy() override { entriesInSave.Leave(); }
  void Start() override;

 private:
  // One hero's stored progress; an empty value was absent from the store.
  struct Progress {
    std::optional<int32_t> state;
    std::optional<int32_t> cards;
    int32_t level = 0;
  };

  int32_t IdOf(std::string_view name) const;
  int32_t LevelOf(int32_t id) const;
  void SetState(int32_t id, int32_t state);
  void Load();
  void Write(KeyValueStore& target) const;
  // Writes the progress in one transaction now (joining a save's when one is under way).
  void Persist();
  void RefreshAllCards();
  // The selection stored under "ActiveHeroId", checked against the heroes' states.
  void RestoreSelection();
  enum class Gain { Cash, Diamond, Stamina };
  // `amount` with the selected hero's percentage of that kind of gain; unchanged while the bonus is off.
  double WithBonus(double amount, Gain gain) const;
  static const std::vector<float>& ListOf(const CardDetail& hero, Gain gain);
  // The entry of `list` at `level` (the start-up check keeps levels inside the lists).
  static float At(const std::vector<float>& list, int32_t level);
  const CardDetail& Hero(int32_t id) const { return heroCards->cardDetails[static_cast<size_t>(id)]; }
  bool Valid(int32_t id) const;

  KeyValueStore& store;
  std::vector<Progress> progress;  // in table order, loaded at start
  std::optional<int32_t> activeHeroId;
  SavedEntries entriesInSave;
};
