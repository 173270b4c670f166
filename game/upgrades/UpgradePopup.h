// What the three upgrade panels share: the panel root and the station shown. For now a panel opens
// for its station; the rows of numbers, the step choice and the upgrade press are written here once
// for every kind of station when the upgrade work comes.
#pragma once

#include "game/production/StationPanel.h"

class GameObject;
class UpgradePopup : public StationPanel {
 public:
  GameObject* popup = nullptr;  // the panel root, shown by Show (scene)
  StationController* station = nullptr;  // the station shown; set by Show

  // Opens the panel for `shown`.
  void Show(StationController& shown) override;
};
