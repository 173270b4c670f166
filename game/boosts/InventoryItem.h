// One row of the inventory panel: an item's picture, its duration and how many are left, and the
// button that uses one.
#pragma once

#include "game/core/Subscribers.h"
#include "engine/Component.h"

class Image;
class Inventory;
class Text;
struct Item;

class InventoryItem : public Component {
 public:
  Item* item = nullptr;  // shared with Inventory.items; none once the last one is used
  Text* itemCount = nullptr;  // scene
  Text* itemValue = nullptr;  // scene
  Image* itemIcon = nullptr;  // scene

  void Init(Inventory& owner, Item& shown);
  void Display();
  // Starts a boost of the item's value and duration; the last one removes the row and the item.
  void Use();
  void UpdateItemCount();

 protected:
  void OnDestroy() override;

 private:
  Inventory* inventory = nullptr;
  Subscribers<>::Id onChange = 0;
};
