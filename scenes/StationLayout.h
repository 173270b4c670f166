// Layout numbers of the stations that the scene's layout leaves to them: tap areas and the
// elevator's level-up indicators.
#pragma once

#include "engine/Vector.h"
#include "scenes/Layout.h"

namespace StationLayout {

// Tap areas, canvas units, centred on the station's origin line.
inline constexpr Vector2 floorTapSize{Layout::canvasWidth, Layout::floorDistance * Layout::pixelsPerUnit};
inline constexpr Vector2 shaftTapSize{120.0f, 160.0f};
inline constexpr Vector2 restaurantTapSize{400.0f, 160.0f};
// The first of the elevator's three level-up indicators.
inline constexpr Vector3 elevatorLevelUp{Layout::shaftX + 0.1f, Layout::restaurantY + 1.6f, 0.0f};

}  // namespace StationLayout
