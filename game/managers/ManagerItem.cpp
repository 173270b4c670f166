// A manager's row in the manager panel and its four buttons.
#include "game/managers/ManagerItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerPopup.h"
#include "game/managers/ManagerTexts.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/StationController.h"
#include "game/shell/Tracking.h"

namespace {
void Track(const char* action) {
  if (Tracking::instance) Tracking::instance->UI_Interaction("ManagerPopup", action);
}
}  // namespace

// Rows are reused, so a row may still show another manager when this runs; both pointers, the two
// button layouts, the sprites and the texts are set from the manager passed in.
void ManagerItem::Initialize(ManagerProfile& shown, ManagerPopup& panel) {
  profile = &shown;
  managerPopup = &panel;
  assignedLayout->SetActive(shown.assign);
  unassignLayout->SetActive(!shown.assign);
  const GameProcess& rules = GameProcess::Instance();
  avatarImage->sprite = rules.GetManagerAvatarSprite(shown.experience);
  skillImage->sprite = rules.GetManagerSkillSprite(shown.skill, shown.state == ManagerState::Ready);
  ManagerTexts::ShowExperience(*experienceText, shown);
  GameUtilities::String::ToText(*durationText, ManagerTexts::Duration(shown));
  if (const std::string effect = ManagerTexts::Effect(shown, ManagerTexts::Place::Item); !effect.empty())
    GameUtilities::String::ToText(*effectiveText, effect);
}

// The panel lists the manager anew before this item hides, so the new row never reuses this one.
void ManagerItem::Assign() {
  // Set before the panel is called: it builds the new row through Initialize, which picks the
  // working or idle buttons from this flag.
  profile->assign = true;
  managerPopup->Assign(*profile);
  gameObject().SetActive(false);
  Track("AssignManager");
}

// Runs from the row's button and also from ManagerPopup::Assign, which calls it on the working
// manager's row to free the slot during a swap.
void ManagerItem::Unassign() {
  profile->assign = false;
  managerPopup->Unassign(*profile);
  gameObject().SetActive(false);
  Track("UnassignManager");
}

// Nothing is sold here. The row goes along so that the panel can hide it once the sale is
// confirmed.
void ManagerItem::Sell() {
  managerPopup->SellConfirm(*profile, gameObject());
  Track("SellManager");
}

void ManagerItem::Activate() {
  if (profile->state != ManagerState::Ready || !profile->assign) return;
  StationController* station = GameManager::Instance().StationAt(profile->location, profile->kitchenFloor);
  if (!station) return;
  station->managerController->ManagerActivate();
  // The row isn't initialized again after activation, so the not-ready sprite is set directly.
  skillImage->sprite = GameProcess::Instance().GetManagerSkillSprite(profile->skill, false);
  Track("ActiveManager");
}
