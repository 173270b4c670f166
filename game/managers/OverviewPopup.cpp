// The overview's rows, its total and the activate-all button.
#include "game/managers/OverviewPopup.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/managers/OverviewItem.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/RestaurantController.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

namespace {
// Builds the overview panel from the live stations when it opens and drops it when it closes. Show
// adds a row per station through AddRow, while Working picks each station's manager and counts the
// ready ones, which decides the activate button's look. ActiveAllManager then goes through the
// same rows, so it reaches just the stations that were there at Show.
void Track(const char* action) {
  if (Tracking::instance) Tracking::instance->UI_Interaction("OverviewPopup", action);
}

// The station's manager when one works there, and whether it is ready.
ManagerProfile* Working(const StationController& station, int& ready) {
  const ManagerController& slot = *station.managerController;
  // Both are needed: a slot without a manager, or with the flag but no profile, gives an empty
  // row.
  if (!slot.hasManager || !slot.managerProfile) return nullptr;
  if (slot.managerProfile->state == ManagerState::Ready) ++ready;
  return slot.managerProfile;
}
}  // namespace

// Places the row before adding it to the list, so the list's size is its index: with a spacing of
// 100 the third row sees two entries and sits at -200.
OverviewItem& OverviewPopup::AddRow() {
  GameObject& row = scene().Instantiate(overviewItemTemplate, overviewContent);
  row.localPosition = {0.0f, -itemSpacing * static_cast<float>(overviewItem.size()), 0.0f};
  auto* item = row.GetComponent<OverviewItem>();
  assert(item && "the row template carries an OverviewItem");
  overviewItem.push_back(item);
  return *item;
}

void OverviewPopup::Show() {
  int ready = 0;
  AddRow().Initialize(Working(*elevator, ready), Location::Elevator, elevator->elevatorProperties.transportation,
                      elevator->level());
  AddRow().Initialize(Working(*restaurant, ready), Location::Restaurant, restaurant->restaurantProperties.transportation,
                      restaurant->level());
  kitchen = &GameManager::Instance().kitchenController;
  // Only the floors add to the total; the transportation figures of the elevator and the
  // restaurant stay in their own rows.
  double total = 0;
  for (KitchenController* floor : *kitchen) {
    AddRow().Initialize(Working(*floor, ready), Location::Kitchen, floor->kitchenProperties.totalExtraction, floor->level());
    total += floor->kitchenProperties.totalExtraction;
  }
  GameUtilities::String::ToText(*totalExtractionText, GameUtilities::Currencies::Convert(total) + "/s");
  // Set after the last row, when `ready` covers every station.
  activateButton->sprite = ready > 0 ? enableSprite : disableSprite;
  SoundManager::Instance().Play("Popup");
  overviewPopup->SetActive(true);
}

void OverviewPopup::Close() {
  // The pointers go first, because hiding the panel disables the rows and each then destroys
  // itself.
  overviewItem.clear();
  overviewPopup->SetActive(false);
  Track("ClosePopup");
}

void OverviewPopup::ActiveAllManager() {
  activateButton->sprite = disableSprite;
  for (OverviewItem* row : overviewItem) row->ManagerActivate();
  Track("ActiveAllManager");
}
