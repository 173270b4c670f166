// The held boost items and their rows.
#include "game/boosts/Inventory.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "game/boosts/InventoryItem.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/shell/PanelDisplay.h"
#include "game/shell/Tracking.h"

namespace {
// Start and Add share this test, so a saved item and a new one meet the same conditions before
// getting a row.
bool Usable(const Item& item) { return item.effective > 0 && item.duration > 0 && item.itemCount > 0; }
std::string Describe(const Item& item) {
  return "value " + Number::ToText(item.effective) + ", duration " + Number::ToText(item.duration) + " s, count " +
         Number::ToText(item.itemCount);
}
}  // namespace

void Inventory::Start() {
  items = &DataManager::Instance().database->item;
  // Runs before the rows are built, because each row is given a reference to its item and must not
  // outlast a dropped one.
  std::erase_if(*items, [](const std::unique_ptr<Item>& item) {
    if (Usable(*item)) return false;
    Logs::ShowGameError("a saved inventory item (" + Describe(*item) + ") is dropped");
    return true;
  });
  for (auto& item : *items) CreateInventoryItem(*item);
}

void Inventory::Add(const Item& item) {
  assert(items && "the inventory has not started");
  if (!Usable(item)) {
    Logs::ShowGameError("an inventory item (" + Describe(item) + ") is refused");
    return;
  }
  // Both numbers must match: value 2 for 600 s and value 2 for 1800 s start different boosts, so
  // they stay separate rows.
  const auto held = std::find_if(items->begin(), items->end(), [&](const std::unique_ptr<Item>& h) {
    return h->effective == item.effective && h->duration == item.duration;
  });
  if (held != items->end()) {
    (*held)->itemCount = Number::AddSaturated((*held)->itemCount, item.itemCount);
    // The existing row has no other sign that its count changed.
    onChange.Raise();
    return;
  }
  items->push_back(std::make_unique<Item>(item));
  // The row gets the stored copy, not the caller's item. Each item is allocated on its own, so the
  // reference survives growth of the list.
  CreateInventoryItem(*items->back());
}

void Inventory::Remove(const Item& item) {
  // Compares addresses, not values, so an equal copy removes nothing. The item is destroyed here,
  // and the caller's reference is invalid afterwards.
  std::erase_if(*items, [&](const std::unique_ptr<Item>& held) { return held.get() == &item; });
}

void Inventory::Show(bool value) {
  if (ShowPanel(popup, value) && !value && Tracking::instance)
    Tracking::instance->UI_Interaction("InventoryPopup", "ClosePopup");
}

void Inventory::CreateInventoryItem(Item& item) {
  GameObject& row = scene().Instantiate(itemSlot, itemContent);
  InventoryItem* shown = row.GetComponent<InventoryItem>();
  assert(shown && "the row template carries an InventoryItem");
  shown->Init(*this, item);
}

std::string Inventory::GetItemSprite(int32_t effective) const {
  const auto entry = std::find_if(itemSprite.begin(), itemSprite.end(), [effective](const ItemSprite& s) { return s.effective == effective; });
  return entry != itemSprite.end() ? entry->sprite : "";
}
