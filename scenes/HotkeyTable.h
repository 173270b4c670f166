// The game scene's hotkeys: every key, what the keys overlay calls it, and the button it taps.
#pragma once

#include <vector>

#include "game/shell/Hotkeys.h"

std::vector<Hotkey> GameHotkeys();
