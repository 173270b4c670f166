// The game in a desktop window: SDL2 draws the scene letterboxed at the window's pixel size (sharp on
// HiDPI screens), turns the mouse, touch and keyboard into taps, scrolling and the game's keys, and plays the sources'
// voices. Minimising the window (or shrinking it below a drawable size) pauses the game and waits for
// events without using the processor; closing it, SIGINT and SIGTERM (SDL turns both into a quit
// event) quit. The picture is kept between frames and drawn again only where it changed. Where the
// window system gives the window a surface of its own, SDL's software renderer draws on it (the
// pixels a screenshot has) and only the rectangles drawn again are sent to the screen, with no GPU
// context in the process; elsewhere a GPU renderer keeps the picture in a texture and presents it
// whole. A frame that changes nothing is not presented (the window goes on showing the last one) unless
// the window was uncovered, resized or shown again. Frames follow vsync; where the renderer has none,
// or its vsync does not hold a frame back, and after a frame that was not presented, the loop sleeps to
// Application::targetFrameRate. The player's battery saver
// (DisplayPreferences::windowFrameRate) keeps the window to its lower rate by sleeping, vsync or not.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/FrontEnd.h"
#include "frontend/KeyInput.h"
#include "frontend/PointerInput.h"
#include "frontend/RetainedCanvas.h"
#include "frontend/SceneDrawer.h"

class AudioDevice;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

class WindowFrontEnd final : public FrontEnd {
 public:
  // nullptr, with `error` saying why, when no window can be opened (no display, for one).
  static std::unique_ptr<WindowFrontEnd> Open(const SceneDrawer::Files& files, const std::string& title,
                                              std::string& error);
  ~WindowFrontEnd() override;

  FrameInput NextFrame() override;
  void Present(Scene& scene) override;

 private:
  using Clock = std::chrono::steady_clock;
  WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, const SceneDrawer::Files& files, bool vsync, bool onSurface);

  void Handle(const SDL_Event& event, FrameInput& input);
  Vector2 CanvasPoint(int windowX, int windowY) const;
  bool Hidden() const;
  void WaitForFrame();
  // Shows the kept picture: all of it when `whole`, else (on the window's surface) where it was drawn again.
  void Show(bool whole);

  SDL_Window* window;
  SDL_Renderer* renderer;
  bool onSurface;  // the renderer draws on the window's own surface, which keeps the picture
  SceneDrawer drawer;
  RetainedCanvas canvas;
  bool mustPresent = true;  // the window's picture was lost (uncovered, resized, shown again)
  bool presented = false;   // the last frame was presented
  std::unique_ptr<AudioDevice> audio;
  PointerInput pointer;
  KeyInput keys;
  Letterbox box;
  const Scene* shown = nullptr;  // the scene of the last Present; no frame runs between it and NextFrame
  std::string shownName;
  bool minimised = false;
  bool paused = false;
  bool sleeping = false;  // pacing by sleep: no vsync, or one that does not wait
  int quickFrames = 0;    // frames in a row that came much sooner than the target frame time
  Clock::time_point started = Clock::now();
  Clock::time_point lastFrame = Clock::now();
  double frameSeconds = 0.0;
};
