// The dialog that explains the top bar's numbers, and the taps on the stamina meter and on the
// income rates that open it.
#pragma once

class GameManager;
class GameObject;
class IncomeMeter;
class InfoPopup;
class Scene;
class StaminaSystem;

// "Info" under the canvas: a title, a body that wraps, a close button.
InfoPopup& BuildInfoPanel(Scene& scene, GameObject& canvas);
// The stamina's icon, and the taps on "Canvas/TopBar" that open the dialog: "StaminaTap" over the
// icon and the meter, "IncomeTap" over the two rates.
void AddTopBarExplanations(Scene& scene, GameObject& topBar, InfoPopup& info, const StaminaSystem& stamina,
                           const IncomeMeter& income, const GameManager& hub);
