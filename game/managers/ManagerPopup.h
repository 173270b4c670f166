// The manager panel, opened for one station at a time from its manager button. For now it opens
// for the station that asked and remembers it; the lists, hiring and selling come with the
// managers work, written once for every kind of station.
#pragma once

#include "game/core/Singleton.h"
#include "game/production/StationPanel.h"

class GameObject;
class ManagerPopup : public Singleton<ManagerPopup, StationPanel> {
 public:
  GameObject* targetPopup = nullptr;  // the panel root, shown by Show (scene)
  StationController* station = nullptr;  // the station shown while the panel is open

  // Opens the panel for a station (its manager button).
  void Show(StationController& shown) override;
};
