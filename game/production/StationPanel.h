// A panel that opens for one station: the station's upgrade panel and the manager panel. The
// stations know panels only through this, so the panels (built over the stations) can take any of
// them.
#pragma once

#include "engine/Component.h"

class StationController;

class StationPanel : public Component {
 public:
  // Fills the panel for `station` and shows it.
  virtual void Show(StationController& station) = 0;
};
