// The SDL window: events in, the drawn scene and its sound out, and the frame pacing.
#include "frontend/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/DisplayPreferences.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "frontend/AudioDevice.h"
#include "frontend/SceneInput.h"

namespace {
// The largest portrait window of the canvas's shape that fits the screen's usable area.
void InitialSize(int& width, int& height) {
  width = static_cast<int>(Space::canvasWidth);
  height = static_cast<int>(Space::canvasHeight);
  SDL_Rect usable{};
  // When the display's bounds are unknown, the canvas's own size stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  // One factor scales both sides, so the shape is kept, and 1.0 caps it so the window never starts
  // larger than the canvas. With 1920 x 1040 usable, height decides: 1040 * 0.9 / 960 = 0.975,
  // giving about 526 x 936.
  const float fit = std::min({1.0f, usable.h * 0.9f / Space::canvasHeight, usable.w * 0.9f / Space::canvasWidth});
  width = static_cast<int>(Space::canvasWidth * fit);
  height = static_cast<int>(Space::canvasHeight * fit);
}
}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const SceneDrawer::Files& files, const std::string& title,
                                                     std::string& error) {
  // With no display named at all, say so before SDL's drivers try (and print their own complaints).
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless to play without one";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open the window on (") + SDL_GetError() + "); run with --headless to play without one";
    return nullptr;
  }
  // SDL falls back to drivers that show nothing when there is no display; only a player who asks for
  // one of them by name gets it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = "no display to open the window on (only SDL's " + driver + " driver started); run with --headless to play without one";
    SDL_Quit();
    return nullptr;
  }
  int width = 0;
  int height = 0;
  InitialSize(width, height);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("the window could not be opened (") + SDL_GetError() + "); run with --headless to play without one";
    SDL_Quit();
    return nullptr;
  }
  // The window's own surface, not one SDL would make of a GPU texture, or a GPU renderer where the
  // window system has none.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  const bool onSurface = renderer != nullptr;
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    error = std::string("nothing can draw in the window (") + SDL_GetError() + ")";
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // The typed characters come as text events, whatever the layout.
  SDL_StartTextInput();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return std::unique_ptr<WindowFrontEnd>(
      new WindowFrontEnd(window, renderer, files, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, onSurface));
}

WindowFrontEnd::WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, const SceneDrawer::Files& files, bool vsync,
                               bool onSurface)
    : window(window),
      renderer(renderer),
      onSurface(onSurface),
      drawer(renderer, files),
      canvas(renderer, onSurface ? RetainedCanvas::Keep::OnOutput : RetainedCanvas::Keep::InTexture),
      audio(AudioDevice::Open()),
      sleeping(!vsync) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  box = Letterbox(width, height);
}

WindowFrontEnd::~WindowFrontEnd() {
  audio.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

// Mouse events arrive in window units while the letterbox works in pixels, so the point is scaled
// by the ratio of the two. The added half aims at the middle of the unit: with a 540-wide window
// on 1080 pixels, x = 100 becomes 100.5 * 2 = 201.
Vector2 WindowFrontEnd::CanvasPoint(int windowX, int windowY) const {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
  const float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
  return box.ToCanvas({(static_cast<float>(windowX) + 0.5f) * sx, (static_cast<float>(windowY) + 0.5f) * sy});
}

bool WindowFrontEnd::Hidden() const { return minimised || !box.drawable(); }

void WindowFrontEnd::Handle(const SDL_Event& event, FrameInput& input) {
  if (const auto key = keys.Translate(event)) input.keys.push_back(*key);
  switch (event.type) {
    case SDL_QUIT:
      input.quit = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      canvas.Forget();
      mustPresent = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised = false;
          mustPresent = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          mustPresent = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int width = 0;
          int height = 0;
          SDL_GetRendererOutputSize(renderer, &width, &height);
          box = Letterbox(width, height);
          if (onSurface) canvas.Forget();  // the window's surface is made anew at its new size
          mustPresent = true;
          break;
        }
        case SDL_WINDOWEVENT_CLOSE:
          input.quit = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(CanvasPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      pointer.Move(CanvasPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const auto press = pointer.heldAt();
        const auto tap = pointer.Release(CanvasPoint(event.button.x, event.button.y));
        if (tap && press && shown && ReleaseTaps(*shown, *press, *tap)) input.taps.push_back(*tap);
      }
      break;
    case SDL_MOUSEWHEEL:
      pointer.Wheel(event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
      break;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_PAGEUP: pointer.KeyPress(PointerInput::Key::PageUp); break;
        case SDLK_PAGEDOWN: pointer.KeyPress(PointerInput::Key::PageDown); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

void WindowFrontEnd::WaitForFrame() {
  // The battery saver's lower rate holds whatever the display's refresh. Under vsync the sleep ends
  // a little early, so the present after it meets the refresh the frame is due at, not the next one.
  if (const int saver = DisplayPreferences::current.windowFrameRate; saver > 0 && saver < Application::targetFrameRate) {
    const auto slack = sleeping ? std::chrono::milliseconds(0) : std::chrono::milliseconds(4);
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / saver));
    std::this_thread::sleep_until(lastFrame + interval - slack);
    return;
  }
  const auto interval = std::chrono::duration<double>(1.0 / std::max(1, Application::targetFrameRate));
  const auto due = lastFrame + std::chrono::duration_cast<Clock::duration>(interval);
  // Vsync holds back only a frame that is presented.
  if (sleeping || !presented) {
    std::this_thread::sleep_until(due);
    return;
  }
  // A vsync that returns at once would let the loop spin: after a second of such frames, sleep instead.
  quickFrames = Clock::now() < lastFrame + std::chrono::duration_cast<Clock::duration>(interval / 2) ? quickFrames + 1 : 0;
  if (quickFrames >= Application::targetFrameRate) {
    Log::Info("the display's vsync does not hold frames back; pacing frames by sleeping");
    sleeping = true;
    std::this_thread::sleep_until(due);
  }
}

FrameInput WindowFrontEnd::NextFrame() {
  FrameInput input;
  if (paused) {
    // Nothing is drawn or run: block until the window comes back or the game is told to quit.
    SDL_Event event;
    while (Hidden() && !input.quit && SDL_WaitEvent(&event)) Handle(event, input);
    if (!Hidden()) {
      paused = false;
      input.resume = true;
      if (audio) audio->SetPaused(false);
      lastFrame = Clock::now();
    }
  } else {
    WaitForFrame();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input);
  if (Hidden() && !paused) {
    paused = true;
    input.pause = true;
    pointer.Cancel();
    if (audio) audio->SetPaused(true);
  }
  const PointerInput::Scrolled scrolled = pointer.TakeScroll();
  input.scroll = scrolled.units;
  input.scrollAt = scrolled.at;
  const Clock::time_point now = Clock::now();
  frameSeconds = input.resume ? 0.0 : std::chrono::duration<double>(now - lastFrame).count();
  input.seconds = frameSeconds;
  lastFrame = now;
  return input;
}

void WindowFrontEnd::Show(bool whole) {
  if (!onSurface) {
    canvas.Show();
    SDL_RenderPresent(renderer);
    return;
  }
  SDL_RenderFlush(renderer);
  const std::vector<SDL_Rect>& areas = canvas.redrawnAreas();
  if (whole || areas.empty())
    SDL_UpdateWindowSurface(window);
  else
    SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
}

void WindowFrontEnd::Present(Scene& scene) {
  shown = &scene;
  if (audio) audio->Sync(scene);
  if (paused) return;
  DrawList& frame = drawer.Record(scene, box, frameSeconds, pointer.heldAt());
  if (canvas.Update(frame)) {
    presented = canvas.changed() || mustPresent;
    if (presented) Show(mustPresent);
  } else {
    frame.Play(renderer);  // no texture to keep the picture in: drawn whole
    SDL_RenderPresent(renderer);
    presented = true;
  }
  mustPresent = false;
  if (scene.name() != shownName) {
    shownName = scene.name();
    const auto since = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    Log::Info("scene '" + shownName + "' first drawn " + std::to_string(static_cast<long>(since)) + " ms after start");
  }
}
