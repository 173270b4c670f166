// The frame loop: scene replacement, the frame steps in their fixed order, pause and quit.
#include "engine/Host.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace {
// Drives one scene through its frames and keeps it alive while its own code runs. During the steps
// of RunFrame, inFrame makes LoadScene store its work in pendingLoad and Quit set quitAsked; both
// are carried out after the steps, and a quit discards the waiting load. currentHost is the host
// constructed or given a scene last.
Host* currentHost = nullptr;
}  // namespace

Host::Host() {
  Time::Reset();
  currentHost = this;
}

Host::~Host() {
  // Unloading first lets teardown callbacks still find this host through Current().
  Unload();
  if (currentHost == this) currentHost = nullptr;
}

Host* Host::Current() { return currentHost; }

void Host::LoadScene(SceneBuilder build, std::string sceneName) {
  if (inFrame) {
    // A later request in the same frame overwrites this one, so only the last scene is built.
    pendingLoad = [this, build = std::move(build), sceneName = std::move(sceneName)]() mutable {
      Replace(std::move(build), std::move(sceneName));
    };
    return;
  }
  Replace(std::move(build), std::move(sceneName));
}

void Host::RegisterScene(std::string sceneName, SceneBuilder build) {
  registered.insert_or_assign(std::move(sceneName), std::move(build));
}

void Host::LoadScene(std::string_view sceneName) {
  const auto it = registered.find(sceneName);
  assert(it != registered.end() && "no scene of that name");
  LoadScene(it->second, std::string(sceneName));
}

void Host::Replace(SceneBuilder build, std::string sceneName) {
  auto next = std::make_unique<Scene>(std::move(sceneName));
  Scene::SetActive(next.get());
  if (current) {
    // Kept objects must move over before Clear tears down what remains in the old scene.
    next->AdoptKept(*current);
    current->Clear();
  }
  current = std::move(next);
  sceneFrames = 0;
  currentHost = this;
  try {
    // A builder that throws leaves its partly filled scene as the running one.
    build(*current);
  } catch (const std::exception& error) {
    Log::Error("Building scene '" + current->name() + "' threw: " + error.what());
  } catch (...) {
    Log::Error("Building scene '" + current->name() + "' threw");
  }
}

void Host::Unload() {
  if (!current) return;
  current->Clear();
  current.reset();  // the scene's destructor forgets it as the active one
}

void Host::RunFrame(float delta) {
  if (isPaused || quit || !current) return;
  inFrame = true;
  Time::BeginFrame(delta);
  current->StartPending();
  current->UpdateAll();
  httpClient.Poll();
  current->routines().ResumeDue();
  current->FlushDestroyed();
  ++sceneFrames;
  inFrame = false;
  if (quitAsked) {
    Quit();
    return;
  }
  if (pendingLoad) std::exchange(pendingLoad, nullptr)();
}

void Host::SetPaused(bool pause) {
  if (pause == isPaused) return;
  isPaused = pause;
  if (current) current->SendApplicationPause(pause);
}

void Host::Quit() {
  if (quit) return;
  if (inFrame) {
    quitAsked = true;
    return;
  }
  // Set before the callbacks, so a Quit called from one of them returns at once.
  quit = true;
  pendingLoad = nullptr;
  if (current) current->SendApplicationQuit();
  Unload();
}

int64_t Host::frameCount() const { return Time::frameCount(); }
