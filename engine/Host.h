// The host: runs one scene at a time, one frame per RunFrame call. A front end (the SDL window, or the
// headless runner) only calls RunFrame with the frame's measured seconds and reads the scene to draw.
//
// A frame, in this order:
//   1. Time opens the frame (deltaTime = delta × timeScale, time, frameCount).
//   2. Start for every active, enabled component not yet started, in hierarchy order.
//   3. Update for every active, enabled, started component, in hierarchy order. Objects created
//      during the frame start in the next one.
//   4. The HTTP client's transfers move on; those that ended complete (see http/HttpClient.h).
//   5. The routine step (see Routine.h).
//   6. Deferred destroys, in the order they were asked for.
//   7. A quit, or else a scene load, asked for during the frame.
// While paused, RunFrame does nothing: no Start, Update or routine, and game time stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/http/HttpClient.h"

class Host {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Host();
  // Tears the scene down (OnDisable, OnDestroy) without OnApplicationQuit.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host whose scene is running; nullptr when none.
  static Host* Current();

  // Replaces the scene: the old one is torn down (objects kept across loads move over), then a new
  // one is made Scene::Active() and `build` fills it; components get Awake as the builder adds them.
  // Asked for during a frame, the load happens at the end of that frame.
  void LoadScene(SceneBuilder build, std::string sceneName = "");
  // Scenes the game loads by name.
  void RegisterScene(std::string sceneName, SceneBuilder build);
  void LoadScene(std::string_view sceneName);

  void RunFrame(float delta);

  // Sends OnApplicationPause(paused), in hierarchy order, to every component on an object active in the
  // hierarchy, when the state changes. (OnApplicationQuit goes to the same components.)
  void SetPaused(bool pause);
  bool paused() const { return isPaused; }

  // Sends OnApplicationQuit to every component, then tears the scene down. Frames after it do nothing.
  // Asked for during a frame, it happens at the end of that frame.
  void Quit();
  bool hasQuit() const { return quit; }
  // Tears the scene down (OnDisable, OnDestroy) without OnApplicationQuit; the host can load again.
  void Unload();

  // The running scene; nullptr before the first load and after Quit.
  Scene* scene() const { return current.get(); }
  // True once the running scene has run a frame, so its components have started: input before
  // that would reach buttons whose components have not seen Start.
  bool sceneStarted() const { return current && sceneFrames > 0; }
  int64_t frameCount() const;
  // The HTTP client polled in every frame; its transfers end with the host.
  HttpClient& http() { return httpClient; }

 private:
  void Replace(SceneBuilder build, std::string sceneName);

  HttpClient httpClient;  // before the scene, so it outlives every request the scene holds
  std::unique_ptr<Scene> current;
  std::map<std::string, SceneBuilder, std::less<>> registered;
  std::function<void()> pendingLoad;
  int64_t sceneFrames = 0;  // frames the running scene has run
  bool inFrame = false;
  bool quitAsked = false;  // Quit called during a frame
  bool isPaused = false;
  bool quit = false;
};
