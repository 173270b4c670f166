// The growth and meta content of the game scene: the barrier at the end of the kitchen stack, the
// stamina meter on the top bar, and the heroes panel with its card template. Object paths:
//   World/KitchenContent/Barrier                 BarrierController; stands where the next floor goes
//     tutorial_1                                  the first hint
//     NextKitchen/BuyCash (Price), NextKitchen/BuyDiamond (Price)
//     Block/Picture (the wall across the floor), Block/Title
//     Block/Locked/Start (Price, Time)
//     Block/Process/Remaining, FillBar, Video (ReduceTime), Skip (Diamond)
//     Block/Unlocked/Open
//   StaminaSystem                                the meter (a root of the services)
//   Canvas/TopBar/Stamina, Canvas/TopBar/StaminaTime, Canvas/TopBar/HeroesButton
//   Canvas/HeroesPanel/Popup                     the panel shown (a full-screen dim that blocks input)
//     Panel, Title, HeroImage, HeroName, Level, LevelBar/Fill, Bio, CashAdd, DiamondAdd, StaminaAdd,
//     Cards/HeroCard[n] (Picture, Collect, Select, Unselect; the card itself puts it on display), Close
#pragma once

#include "game/meta/StaminaSystem.h"

class BarrierController;
class GameObject;
class Scene;
class TutorialGuide;
struct Configuration;
struct PanelContext;

inline constexpr const char* heroCardTemplateName = "HeroCard";

// The meter's settings in this scene (see the pacing note in the builder).
StaminaSettings GameStaminaSettings();

// The barrier as the first child of `kitchenContent`.
BarrierController& BuildBarrier(Scene& scene, GameObject& kitchenContent, TutorialGuide& tutorial,
                                const Configuration& configuration);
// The meter's labels on the top bar.
void BuildStaminaLabels(GameObject& topBar, StaminaSystem& stamina);
// The heroes panel on the canvas and the card template; wires the collection to them and `opener` to
// the panel.
void BuildHeroesPanel(const PanelContext& context, GameObject& opener);
// Links the barrier to the shell's rating panel, once the shell is in the scene.
void WireGrowthToShell(Scene& scene);
