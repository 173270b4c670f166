// The two displays every station shares: its level label and its affordable-levels indicators.
#pragma once

#include <array>
#include <cstdint>

class GameObject;
class Text;

namespace StationLabels {
// "Level \n" followed by the level.
void ShowLevel(Text& label, int32_t level);
// Shows indicator 0, 1 and 2 when more than 0, 9 and 49 levels are affordable.
void ShowAffordable(const std::array<GameObject*, 3>& levelUp, int32_t levels);
}  // namespace StationLabels
