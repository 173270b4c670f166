// An inventory row: its display and the use of one item.
#include "game/boosts/InventoryItem.h"

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosts/BoostManager.h"
#include "game/boosts/Inventory.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/shell/Tracking.h"

// Must run before the row is used: it links the row to the owner's item and subscribes it to count
// changes. The id is kept because the operation captures this row and has to be unsubscribed
// before the row is gone.
void InventoryItem::Init(Inventory& owner, Item& shown) {
  inventory = &owner;
  item = &shown;
  onChange = inventory->onChange.Subscribe([this] { UpdateItemCount(); });
  Display();
}

void InventoryItem::Display() {
  if (!item) return;
  if (itemValue) GameUtilities::String::ToText(*itemValue, GameUtilities::DateTime::Convert(item->duration));
  if (itemIcon) itemIcon->sprite = inventory->GetItemSprite(item->effective);
  UpdateItemCount();
}

void InventoryItem::UpdateItemCount() {
  if (item && itemCount) GameUtilities::String::ToText(*itemCount, "Left: " + Number::ToText(item->itemCount));
}

void InventoryItem::Use() {
  if (!item) return;  // the last one went earlier in this frame; the row goes at its end
  // The full duration is also the starting time left. AddBoostItem extends a running boost of the
  // same value instead of adding a second one.
  BoostManager::instance->AddBoostItem({item->duration, item->effective, item->duration});
  if (item->itemCount <= 1) {
    // The row leaves the event before its item is freed, and the id goes to 0 so that OnDestroy
    // does not unsubscribe again; real ids start at 1.
    inventory->onChange.Unsubscribe(onChange);
    onChange = 0;
    inventory->Remove(*item);
    // Remove has just freed the item, so the pointer is cleared at once. The UpdateItemCount below
    // and another press in this frame both test it.
    item = nullptr;
    scene().Destroy(gameObject());
  } else {
    --item->itemCount;
  }
  UpdateItemCount();
  if (Tracking::instance) Tracking::instance->UI_Interaction("InventoryPopup", "UseBoostItem");
}

void InventoryItem::OnDestroy() {
  if (inventory && onChange) inventory->onChange.Unsubscribe(onChange);
}
