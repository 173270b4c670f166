// One card of the heroes panel: the hero's picture, its collection progress, and the buttons that
// put it on display, select and unselect it. The card forwards every button to the hero collection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"

class Button;
class Image;
class Text;

class HeroCard : public Component {
 public:
  // Parts of the card template.
  Image* charImg = nullptr;               // the hero's picture
  std::array<std::string, 2> cardSp;      // card backgrounds: [0] normal, [1] the hero on display
  Image* cardImg = nullptr;               // the card's background
  Text* txtCollect = nullptr;             // cards collected, while the hero is not owned
  Button* btnSelect = nullptr;
  Button* btnUnselect = nullptr;
  Button* btnCardPress = nullptr;
  // Set by the collection.
  std::string cardName;
  int32_t cardId = 0;

  void SelectCard();
  void UnselectCard();
  void CardPress();
  void UnlockCard();

 protected:
  // Binds the select, unselect and press buttons.
  void Start() override;
};
