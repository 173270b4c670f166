// Registration of the loading and game scenes.
#include "scenes/Scenes.h"

#include "engine/Host.h"
#include "scenes/GameScene.h"
#include "scenes/GrowthObjects.h"
#include "scenes/LoadingScene.h"
#include "scenes/SaveNoticeObjects.h"

void RegisterScenes(Host& host, const Configuration& configuration, KeyValueStore& store, const ShellSettings& shell) {
  host.RegisterScene(loadingSceneName, [&shell](Scene& scene) { BuildLoadingScene(scene, shell); });
  host.RegisterScene(gameSceneName, [&configuration, &store, &shell](Scene& scene) {
    BuildGameScene(scene, configuration, store);
    AddShellObjects(scene, shell);  // last, so the dialogs draw over the rest
    WireGrowthToShell(scene);
    AddSaveNotices(scene, shell);
  });
}
