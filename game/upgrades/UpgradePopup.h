// What the three upgrade panels share, written once for every kind of station: the level and its
// progress to the next bonus level, the station's working numbers now and what the next press adds,
// the step choice (x1, x10, x50, MAX), the price and bonus diamonds of a press, the press itself, and
// following the wallet while open. Each panel names its kind of station, whose row gives the title
// and the tracking name; the rows come from the station (StationController::Numbers), in the order of
// the `current` and `next` labels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/StationKinds.h"
#include "game/production/StationPanel.h"

class GameObject;
class Image;
class Text;

class UpgradePopup : public StationPanel {
 public:
  // Scene.
  GameObject* popup = nullptr;  // the panel root
  Text* title = nullptr;         // title prefix + level
  Text* currentLevel = nullptr;  // "Level " + level
  Text* nextLevel = nullptr;     // the next bonus level, or "Boost maximum."
  std::vector<Text*> current;    // one per working number: its value now
  std::vector<Text*> next;       // and "+" what a press adds
  Image* currentLevelFill = nullptr;  // progress from the last to the next bonus level, now
  Image* nextLevelFill = nullptr;     // and after a press
  Text* bonusDiamond = nullptr;  // "+" the diamonds a press pays; hidden when none
  Text* levelNumber = nullptr;   // "Level Up x" + levels per press
  Text* upgradePrice = nullptr;  // price of a press
  Image* upgradeButton = nullptr;
  std::string enableSprite;   // the upgrade button's two looks
  std::string disableSprite;
  GameObject* handle = nullptr;  // marks the chosen step
  std::array<GameObject*, 4> selection{};  // where the marker stands for x1, x10, x50, MAX

  int32_t upgradeStep = 1;  // 1, 10, 50, or 0 for MAX; the same for every station the panel shows
  StationController* station = nullptr;  // the station shown; set by Show, cleared by Close

  // Fills the panel for `shown` and shows it; the "Popup" sound only when it was hidden.
  void Show(StationController& shown) override;
  // The step buttons pass 1, 10, 50 and 0 (MAX).
  void SelectUpgradeStep(int32_t value);
  // The upgrade button: pays and raises the level when the wallet covers the press and the levels
  // are left; refused silently otherwise (the button's look already tells).
  void Upgrade();
  void Close();
  // At or above the station's maximum level (a lowered tuning can leave a saved level above it).
  bool IsMaxLevel() const;
  // Refreshes a visible panel whose station can still rise.
  void OnCashChange(double cash);

 protected:
  explicit UpgradePopup(Location location) : kind(&StationKindOf(location)) {}

  void Start() override;

 private:
  // Levels one press buys at the chosen step, and their price.
  int32_t LevelsPerPress() const;
  double PriceOf(int32_t levels) const;
  int32_t MaxLevel() const;
  void Track(const char* action) const;

  const StationKind* kind;  // the kind of station the panel upgrades
};
