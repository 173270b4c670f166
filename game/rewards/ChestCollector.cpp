// A chest card's button puts its chest on display.
#include "game/rewards/ChestCollector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rewards/ChestManager.h"

void ChestCollector::Start() {
  if (!btnChestClick) return;
  btnChestClick->AddListener([this] {
    if (ChestManager::Instance) ChestManager::Instance->ShowingThisChest(chestType, chestImg ? chestImg->sprite : "");
  });
}
