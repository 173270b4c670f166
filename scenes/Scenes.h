// The scenes the game loads by name: "Loading" first, which hands over to "Game".
#pragma once

#include "scenes/ShellObjects.h"

class Host;
class KeyValueStore;
struct Configuration;

// Registers both scenes with the host; the configuration, the store and the settings must outlive it.
// Start the game with host.LoadScene(loadingSceneName).
void RegisterScenes(Host& host, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell);
