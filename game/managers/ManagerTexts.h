// The texts a manager is shown with, in the roster and in the sale dialog: the grade's name in its
// colours, the skill's duration and its effect.
#pragma once

#include <string>

class Text;
struct ManagerProfile;

namespace ManagerTexts {
enum class Place { Item, SellDialog };  // the effect's suffix differs a little between the two

// `label` shows the grade's name in the grade's text and outline colours.
void ShowExperience(Text& label, const ManagerProfile& profile);
// "Duration: " and the skill's duration as a short duration text.
std::string Duration(const ManagerProfile& profile);
// "-10% Upgrade Cost", "x2 Walking Speed", ...; empty for a skill the game does not know.
std::string Effect(const ManagerProfile& profile, Place place);
}  // namespace ManagerTexts
