// The statistics panel and the counting behind it: every frame of play adds its frame time to the time
// played; every gain of the wallet adds to the cash earned; every idle rate the hub computes may be the
// best. The panel shows the totals, the floors and a graph of the income per minute over the last day
// of play. The statistics are read from the store at creation and written inside every save's
// transaction (pause, quit and the periodic save), so they land together with the state.
#pragma once

#include <string>

#include "engine/Component.h"
#include "game/core/Subscribers.h"
#include "game/data/PlayStatistics.h"
#include "game/data/SavedEntries.h"

class GameObject;
class Graph;
class KeyValueStore;
class Text;

class StatisticsPopup : public Component {
 public:
  explicit StatisticsPopup(KeyValueStore& store) : store(store) {}

  // Set by the scene.
  GameObject* popup = nullptr;  // the panel's root, shown by Show(true)
  Text* totalEarnedText = nullptr;
  Text* timePlayedText = nullptr;
  Text* floorsText = nullptr;
  Text* bestIdleRateText = nullptr;
  Graph* incomeGraph = nullptr;  // cash per minute against hours of play before now

  const PlayStatistics& statistics() const { return counted; }

  void Show(bool value);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void Write(KeyValueStore& target);

  KeyValueStore& store;
  PlayStatistics counted;
  double lastCash = 0.0;
  Subscribers<double>::Id cashSubscription = 0;
  Subscribers<double>::Id idleSubscription = 0;
  SavedEntries entriesInSave;
  double sinceRefresh = 0.0;
};
