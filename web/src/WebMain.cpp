// The browser build's start: the page has mounted the save folder (IndexedDB behind /data) and
// taken the save's Web Lock before it calls WebStart. The tuning data is read from /content, the
// store opened in /data, and the frames run on the browser's animation frames.
#include <emscripten.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

#include "engine/FrontEnd.h"
#include "engine/Host.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/data/Configuration.h"
#include "engine/ui/TapTarget.h"
#include "game/data/DataManager.h"
#include "game/data/SaveStore.h"
#include "game/economy/ContentLoader.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"
#include "web/src/PageWebOpener.h"
#include "web/src/WebFrontEnd.h"

namespace {
constexpr const char* storeFile = "/data/tallorder.db";  // the page mounts /data on IndexedDB

struct Game {
  explicit Game(int audioRate) : frontEnd(audioRate) {}
  Configuration configuration;
  std::unique_ptr<KeyValueStore> store;
  ShellSettings shell;
  Host host;
  WebFrontEnd frontEnd;
  PageWebOpener opener;
};
Game* game = nullptr;

EM_JS(void, ShowProblem, (const char* text), { TallOrderPage.fail(UTF8ToString(text)); });
// After every frame: when a commit changed the save folder's files, the page copies them to
// IndexedDB. That runs between frames, when no transaction is open, so the browser only ever keeps
// whole commits; a tab killed during the copy keeps the copy before it (at most the last save is lost).
EM_JS(void, SyncSaveIfChanged, (), { TallOrderPage.syncSaveIfChanged(); });

}  // namespace

// One frame: the browser's animation frame calls it, and the page once more when the tab is hidden
// (a hidden tab gets no animation frames), so that the pause and its save happen at once.
extern "C" EMSCRIPTEN_KEEPALIVE void WebFrame() {
  if (!game) return;
  const FrameInput input = game->frontEnd.NextFrame();
  if (!RunFrame(game->host, input)) {
    emscripten_cancel_main_loop();
    SyncSaveIfChanged();
    return;
  }
  SyncSaveIfChanged();
  if (Scene* scene = game->host.scene()) {
    scene->routines().PlaceWalkers();
    game->frontEnd.Present(*scene);
  }
}

int main() { return 0; }  // the page calls WebStart once the save folder is ready

// `audioRate`: the sample rate of the page's audio output.
extern "C" EMSCRIPTEN_KEEPALIVE void WebStart(int audioRate) {
  ConfigurationResult loaded = ContentLoader::Load("/content");
  if (!loaded.configuration) return ShowProblem(loaded.error.c_str());
  game = new Game(audioRate);
  Web::SetOpener(&game->opener);
  game->configuration = std::move(*loaded.configuration);
  std::string error;
  game->store = KeyValueStore::Open(storeFile, error);
  if (!game->store) {
    // No storage that works (private mode, a full quota): the game plays on a store in memory and
    // says that progress could not be saved when it first tries.
    Log::Error("cannot open the save " + std::string(storeFile) + ": " + error);
    game->store = KeyValueStore::OpenInMemory();
    game->shell.saveNotice = "Progress could not be saved: " + error;
  }
  RegisterScenes(game->host, game->configuration, *game->store, game->shell);
  game->host.LoadScene(loadingSceneName);
  emscripten_set_main_loop(WebFrame, 0, false);
}

// The saved state's JSON text, as the desktop's export-save prints it; empty when nothing is saved.
// The page offers it for a player's own backup, and the browser test reads the wallet from it.
extern "C" EMSCRIPTEN_KEEPALIVE char* WebExportSave() {
  const std::optional<std::string> text = game ? SaveStore(*game->store, game->configuration.general.dataName).Export() : std::nullopt;
  return strdup(text.value_or("").c_str());
}

// Where the button at object `path` is drawn ("x,y" on the canvas), when a tap there reaches it;
// empty when it cannot be tapped. The browser test taps there with touch events.
extern "C" EMSCRIPTEN_KEEPALIVE char* WebAim(const char* path) {
  Scene* scene = game ? game->host.scene() : nullptr;
  const TapTarget target = scene ? AimTap(*scene, path) : TapTarget{};
  return strdup(target.ready() ? (std::to_string(target.point.x) + "," + std::to_string(target.point.y)).c_str() : "");
}

// The page could not copy the save to the browser's storage (private mode, a full quota): the player
// is told as a failed save on the desktop is. The page calls it once per run of failures.
extern "C" EMSCRIPTEN_KEEPALIVE void WebSaveFailed(const char* reason) {
  if (DataManager* data = DataManager::Find()) data->saveProblem.Raise(std::string("Progress could not be saved: ") + reason);
}

// The page's audio node asks for the next `count` samples into `out` (the game's memory).
extern "C" EMSCRIPTEN_KEEPALIVE void WebMix(float* out, int count) {
  if (game) game->frontEnd.Mix(out, static_cast<size_t>(count));
}

// Puts a saved state's JSON text (as WebExportSave gives it) in the store before the game starts, as
// the desktop's import-save does; the page calls it between mounting the save folder and WebStart.
// Returns what became of it, for the page.
extern "C" EMSCRIPTEN_KEEPALIVE char* WebImportSave(const char* text) {
  ConfigurationResult loaded = ContentLoader::Load("/content");
  std::string error;
  std::unique_ptr<KeyValueStore> store = loaded.configuration ? KeyValueStore::Open(storeFile, error) : nullptr;
  if (!store) return strdup((loaded.configuration ? error : loaded.error).c_str());
  const SaveStore::ImportResult result = SaveStore(*store, loaded.configuration->general.dataName).Import(text, *loaded.configuration);
  return strdup(result.message.c_str());
}
