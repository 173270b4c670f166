// The boost items the player holds (the saved list itself, not a copy) and the inventory panel's rows,
// one per distinct (value, duration) pair. The shop adds items; using one starts an item boost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/Subscribers.h"
#include "game/data/Database.h"

class GameObject;

struct ItemSprite {
  int32_t effective = 0;
  std::string sprite;
};

class Inventory : public Singleton<Inventory> {
 public:
  RecordList<Item>* items = nullptr;  // Database.item
  Subscribers<> onChange;              // every shown row's count refresh

  // Scene.
  GameObject* popup = nullptr;        // the inventory panel
  std::string itemSlot;               // the row template
  GameObject* itemContent = nullptr;  // the rows' parent
  std::vector<ItemSprite> itemSprite;

  // Adds to the held item of the same value and duration, or holds a new one with its row. An item
  // without a positive value, duration and count is refused with a log line.
  void Add(const Item& item);
  // Forgets a held item (its row is the caller's).
  void Remove(const Item& item);
  void Show(bool value);
  void CreateInventoryItem(Item& item);
  // The picture of an item value; empty when there is none.
  std::string GetItemSprite(int32_t effective) const;

 protected:
  // Takes the saved list, drops what a damaged save holds that no boost can come from, builds the rows.
  void Start() override;
};
