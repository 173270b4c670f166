// Builds the scene named "Game": its objects, their components and references, built in code.
//
// Roots, in hierarchy order (which is also the order of Start, Update and the pause and quit calls):
//   DataManager, GameProcess, Tracking, SoundManager, HeroCardManager, StaminaSystem, ObjectPool, BoostManager,
//   GameManager, TutorialGuide    the services, the hub and the tutorial
//   World          Restaurant (with its Chef), KitchenContent (Barrier first, then the floors, newest first),
//                  Elevator (drawn over the floors its cabin passes)
//   Canvas         TopBar (cash, diamonds, idle rate, the top-bar panels' buttons), BottomBar, the other
//                  panels' buttons, KitchenPopup, ElevatorPopup, RestaurantPopup, ManagerPopup (each
//                  with its hidden Popup root), CoinPool, the meta panels in the order of
//                  scenes/PanelRegistry.h, OfflinePopup, Info, Coins (over everything)
//   Hotkeys        the keys, their overlay and the focus frame (scenes/HotkeyObjects.h)
// scenes/Paths.h names the objects the hotkeys and the tests reach.
#pragma once

#include "game/shell/Loading.h"

class Scene;
class KeyValueStore;
struct Configuration;

// The scene the loading screen hands over to.
inline constexpr const char* gameSceneName = Loading::gameScene;

// Template names: copies keep them, and the object pool keys on them.
inline constexpr const char* jumpCashTemplateName = "JumpCash";
inline constexpr const char* coinTemplateName = "Coin";

// The save owner comes first, so the state is loaded before anything else is created; the
// configuration and the store must outlive the scene.
void BuildGameScene(Scene& scene, const Configuration& configuration, KeyValueStore& store);
