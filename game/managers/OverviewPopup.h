// The overview: one row per station (the elevator, the restaurant, then the floors from the top),
// the floors' total output, and one button that starts every ready manager's skill. The rows are a
// snapshot built when the panel opens and destroyed when it closes.
#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"

class ElevatorController;
class GameObject;
class Image;
class KitchenController;
class OverviewItem;
class RestaurantController;
class Text;

class OverviewPopup : public Singleton<OverviewPopup> {
 public:
  const std::vector<KitchenController*>* kitchen = nullptr;  // the hub's floors, taken by Show
  std::vector<OverviewItem*> overviewItem;                   // the open panel's rows
  // Scene.
  std::string enableSprite;  // the activate-all button's two looks
  std::string disableSprite;
  Image* activateButton = nullptr;
  Text* totalExtractionText = nullptr;
  GameObject* overviewContent = nullptr;
  float itemSpacing = 0.0f;  // between two rows, in the content's units
  GameObject* overviewPopup = nullptr;
  std::string overviewItemTemplate;
  ElevatorController* elevator = nullptr;
  RestaurantController* restaurant = nullptr;

  // The main screen's overview button.
  void Show();
  void Close();
  void ActiveAllManager();

 private:
  OverviewItem& AddRow();
};
