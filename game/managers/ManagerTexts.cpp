// The manager texts shared by the roster item and the sale dialog.
#include "game/managers/ManagerTexts.h"

#include "engine/Number.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"

namespace ManagerTexts {

void ShowExperience(Text& label, const ManagerProfile& profile) {
  const GameProcess& rules = GameProcess::Instance();
  // The grade's numeric value is the index into the names, so the names must keep the order of the
  // enum.
  GameUtilities::String::ToText(label, StoredEnum<Experience>::names[static_cast<int>(profile.experience)]);
  label.color = rules.GetManagerTextColor(profile.experience);
  label.outlineColor = rules.GetManagerBorderColor(profile.experience);
}

std::string Duration(const ManagerProfile& profile) {
  return "Duration: " +
         GameUtilities::DateTime::Convert(GameProcess::Instance().GetManagerSkillDuration(profile.experience, profile.skill));
}

// Upgrade cost reads as a reduction, the other skills as multipliers. An effect of 20 on upgrade
// cost gives "-20% Upgrade Cost" in the item and "-20 Upgrade Cost" elsewhere; an effect of 2 on
// walking speed gives "x2 Walking Speed" in both.
std::string Effect(const ManagerProfile& profile, Place place) {
  const std::string effect = Number::ToText(GameProcess::Instance().GetManagerSkillEffective(profile.experience, profile.skill));
  switch (profile.skill) {
    case ManagerSkill::UpgradeCost: return "-" + effect + (place == Place::Item ? "% Upgrade Cost" : " Upgrade Cost");
    case ManagerSkill::WalkingSpeed: return "x" + effect + " Walking Speed";
    case ManagerSkill::CookingSpeed: return "x" + effect + " Cooking Speed";
    case ManagerSkill::LoadingSpeed: return "x" + effect + " Loading Speed";
    case ManagerSkill::MovementSpeed: return "x" + effect + " Movement Speed";
    case ManagerSkill::LoadExpansion: return "x" + effect + " Load Expansion";
  }
  // Reached only by a skill value without a case above. ManagerItem checks for the empty text and
  // then leaves its label as it is.
  return {};
}

}  // namespace ManagerTexts
