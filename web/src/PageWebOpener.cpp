// window.open for the game's links, and the process start a browser does not have.
#include "web/src/PageWebOpener.h"

#include <emscripten.h>
#include <spawn.h>

#include <cerrno>

namespace {
EM_JS(int, OpenOnPage, (const char* address), {
  return window.open(UTF8ToString(address), "_blank", "noopener") !== null || 1;
});
}  // namespace

WebOpenResult PageWebOpener::Open(const std::string& address) {
  if (!OpenOnPage(address.c_str())) return {false, "the browser refused to open a tab"};
  return {true, {}};
}

// The desktop opener starts a process; a page cannot, and the page's opener replaces it before
// anything is opened, so this only keeps the link whole.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const[],
                            char* const[]) {
  return ENOSYS;
}
