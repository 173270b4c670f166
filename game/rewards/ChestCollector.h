// One chest card of the chest panel: its background, its countdown, its picture, and the button that
// puts its chest on display.
#pragma once

#include "engine/Component.h"
#include "game/data/RewardTables.h"

class Button;
class Image;
class Text;

class ChestCollector : public Component {
 public:
  // Parts of the card.
  ChestType chestType = ChestType::Bronze;
  Image* chestCardImg = nullptr;  // background
  Text* timeRemain = nullptr;
  Button* btnChestClick = nullptr;
  Image* chestImg = nullptr;

 protected:
  void Start() override;
};
