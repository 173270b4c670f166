// Builds the object that tells the player about the save through the shell's notice:
//   SaveNotices                         SaveNotices (the start's notice, then every failed save run)
#pragma once

#include "scenes/ShellObjects.h"

class Scene;

// Call it after AddShellObjects, whose notice it uses.
void AddSaveNotices(Scene& scene, const ShellSettings& settings);
