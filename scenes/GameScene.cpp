// The game scene's objects and their references.
#include "scenes/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/data/DataManager.h"
#include "game/economy/GameProcess.h"
#include "game/shell/Tracking.h"

void BuildGameScene(Scene& scene, const Configuration& configuration, KeyValueStore& store) {
  scene.CreateObject("DataManager").AddComponent<DataManager>(configuration, store);
  scene.CreateObject("GameProcess").AddComponent<GameProcess>().configuration = &configuration;
  scene.CreateObject("Tracking").AddComponent<Tracking>(store);
}
