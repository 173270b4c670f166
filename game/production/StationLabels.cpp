// The two displays every station shares: its level label and its affordable-levels indicators.
#include "game/production/StationLabels.h"

#include <string>

#include "engine/GameObject.h"
#include "game/data/GameUtilities.h"

namespace StationLabels {

void ShowLevel(Text& label, int32_t level) { GameUtilities::String::ToText(label, "Level \n" + std::to_string(level)); }

void ShowAffordable(const std::array<GameObject*, 3>& levelUp, int32_t levels) {
  levelUp[0]->SetActive(levels > 0);
  levelUp[1]->SetActive(levels > 9);
  levelUp[2]->SetActive(levels > 49);
}

}  // namespace StationLabels
