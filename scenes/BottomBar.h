// The bar along the bottom of the screen that opens the meta panels (shop, rewards, chests, inbox,
// statistics): one button per slot of Layout::BarSlot, each a picture with its caption under it and a
// marker dot. scenes/PanelRegistry.h says which panel has which slot.
#pragma once

#include <string>
#include <string_view>

#include "scenes/Layout.h"

class GameObject;
class Scene;

namespace BottomBar {

// A bar button's dot that tells there is something to collect; hidden until its panel shows it.
inline constexpr std::string_view markerName = "Marker";

// Paths::bottomBar: a strip that takes the taps meant for it, so a tap on the bar never reaches the
// stations drawn under it.
GameObject& Build(Scene& scene, GameObject& canvas);
// The bar's button `name` in `slot`, with its picture `sprite`, its caption and a hidden marker; its
// Button has no listener yet.
GameObject& AddButton(Scene& scene, GameObject& bar, Layout::BarSlot slot, std::string name, std::string sprite,
                      std::string_view caption);

}  // namespace BottomBar
