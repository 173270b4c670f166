// The settings panel's rows of the player's settings (game/shell/PlayerSettings): one button per
// choice, under the panel's music and sound switches, each showing the choice's current value and
// moving it on when tapped. Object paths, under the settings panel:
//   Numbers, ConfirmDiamonds, BatterySaver, ReducedMotion, HighContrast, LargeText   (each with Label)
#pragma once

class GameObject;
class PlayerSettings;
class Scene;

// The rows, laid out from `top` (canvas units above the panel's centre) downwards. After a change
// the hub writes its amounts again, so a new notation shows at once.
void AddSettingRows(Scene& scene, GameObject& panel, PlayerSettings& settings, float top);
