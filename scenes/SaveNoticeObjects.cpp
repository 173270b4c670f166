// The save notices' one object.
#include "scenes/SaveNoticeObjects.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/shell/SaveNotices.h"

// Creates one root object whose SaveNotices component takes its opening message from the shell
// settings.
void AddSaveNotices(Scene& scene, const ShellSettings& settings) {
  scene.CreateObject("SaveNotices").AddComponent<SaveNotices>().startNotice = settings.saveNotice;
}
