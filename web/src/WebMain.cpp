// The browser build's start: the page has mounted the save folder (IndexedDB behind /data) and
// taken the save's Web Lock before it calls WebStart. The tuning data is read from /content, the
// store opened in /data, and the frames run on the browser's animation frames.
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "engine/FrontEnd.h"
#include "engine/Host.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/data/Configuration.h"
#include "game/economy/ContentLoader.h"
#include "scenes/LoadingScene.h"
#include "scenes/Scenes.h"
#include "web/src/PageWebOpener.h"
#include "web/src/WebFrontEnd.h"

namespace {
constexpr const char* storeFile = "/data/tallorder.db";

struct Game {
  Configuration configuration;
  std::unique_ptr<KeyValueStore> store;
  ShellSettings shell;
  Host host;
  WebFrontEnd frontEnd;
  PageWebOpener opener;
  time_t storeWritten = 0;  // the store file's time at the last copy to IndexedDB
};
Game* game = nullptr;

EM_JS(void, ShowProblem, (const char* text), { TallOrderPage.fail(UTF8ToString(text)); });
EM_JS(void, CopySaveToBrowser, (), { TallOrderPage.syncSave(); });

// A commit changed the store file: its folder is copied to IndexedDB between frames, when no
// transaction is open, so the browser only ever keeps a whole commit.
void SyncWhenCommitted() {
  struct stat written {};
  if (stat(storeFile, &written) != 0 || written.st_mtime == game->storeWritten) return;
  game->storeWritten = written.st_mtime;
  CopySaveToBrowser();
}

void Frame() {
  const FrameInput input = game->frontEnd.NextFrame();
  if (!RunFrame(game->host, input)) {
    emscripten_cancel_main_loop();
    CopySaveToBrowser();
    return;
  }
  SyncWhenCommitted();
  if (Scene* scene = game->host.scene()) {
    scene->routines().PlaceWalkers();
    game->frontEnd.Present(*scene);
  }
}
}  // namespace

int main() { return 0; }  // the page calls WebStart once the save folder is ready

extern "C" EMSCRIPTEN_KEEPALIVE void WebStart() {
  ConfigurationResult loaded = ContentLoader::Load("/content");
  if (!loaded.configuration) return ShowProblem(loaded.error.c_str());
  game = new Game;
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
  emscripten_set_main_loop(Frame, 0, false);
}
