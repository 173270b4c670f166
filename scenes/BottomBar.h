// The bar along the bottom of the screen that opens the meta panels (shop, rewards, chests, inbox,
// statistics): one button per slot of Layout::BarSlot, each a picture with its caption under it and a
// marker dot.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scenes/Layout.h"

class GameObject;
class Scene;

namespace BottomBar {

// "Canvas/BottomBar": a strip that takes the taps meant for it, so a tap on the bar never reaches the
// stations drawn under it.
GameObject& Build(Scene& scene, GameObject& canvas);
// The bar's button "<name>" in `slot`, with its picture, caption and a hidden "Marker" child
// (returned through `marker` when given), running `onTap`.
GameObject& AddButton(Scene& scene, GameObject& bar, Layout::BarSlot slot, std::string name, std::string sprite,
                      std::string_view caption, std::function<void()> onTap, GameObject** marker = nullptr);

}  // namespace BottomBar
