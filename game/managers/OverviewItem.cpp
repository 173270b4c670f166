// A station's row in the overview.
#include "game/managers/OverviewItem.h"

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameUtilities.h"
#include "game/data/StationKinds.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerTexts.h"
#include "game/production/GameManager.h"
#include "game/production/ManagerController.h"
#include "game/production/StationController.h"
#include "game/shell/Tracking.h"

// Fills the row once. After it profile is never null, because noManager stands in for a missing
// manager, and ManagerActivate relies on that.
void OverviewItem::Initialize(ManagerProfile* shown, Location location, double totalExtraction, int32_t level) {
  profile = shown ? shown : &noManager;
  assignLayout->SetActive(profile->assign);
  unassignLayout->SetActive(!profile->assign);
  GameUtilities::String::ToText(*title, std::string(StationKindOf(location).name) + " Lv. " + Number::ToText(level));
  // Without an assigned manager only the title and the choice of layout are set; the remaining
  // images and texts are left untouched.
  if (!profile->assign) return;
  const GameProcess& rules = GameProcess::Instance();
  avatarImage->sprite = rules.GetManagerAvatarSprite(profile->experience);
  skillImage->sprite = rules.GetManagerSkillSprite(profile->skill, profile->state == ManagerState::Ready);
  ManagerTexts::ShowExperience(*experience, *profile);
  GameUtilities::String::ToText(*performance, GameUtilities::Currencies::Convert(totalExtraction) + "/s");
  GameUtilities::String::ToText(*duration, ManagerTexts::Duration(*profile));
  if (const std::string effect = ManagerTexts::Effect(*profile, ManagerTexts::Place::Item); !effect.empty())
    GameUtilities::String::ToText(*effective, effect);
}

// Does nothing unless the manager is assigned and its skill is ready. The row keeps no station
// pointer, so the station is looked up by kind and floor at the tap.
void OverviewItem::ManagerActivate() {
  if (!profile->assign || profile->state != ManagerState::Ready) return;
  // The icon is switched here because Initialize, which picked it from the state, is not run
  // again.
  skillImage->sprite = GameProcess::Instance().GetManagerSkillSprite(profile->skill, false);
  if (StationController* station = GameManager::Instance().StationAt(profile->location, profile->kitchenFloor))
    station->managerController->ManagerActivate();
  if (Tracking::instance) Tracking::instance->UI_Interaction("OverviewPopup", "ActiveManager");
}

// Unlike the manager panel's reused rows, this one is destroyed as soon as it is hidden, so no
// pointer to it may be kept beyond that.
void OverviewItem::OnDisable() { scene().Destroy(gameObject()); }
