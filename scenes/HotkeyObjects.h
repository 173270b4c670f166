// The hotkeys as scene content: the Hotkeys component with the game's table, the stations it selects
// among, the frame that shows the selection and the overlay that lists the keys.
#pragma once

class GameObject;
class Hotkeys;
class Scene;

// Builds the "Hotkeys" root (drawn over the rest whenever its overlay opens) and the selection frame
// in `world`, over the stations built so far.
Hotkeys& BuildHotkeys(Scene& scene, GameObject& world);
