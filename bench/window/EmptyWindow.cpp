// The yardstick for the window benchmark: an SDL window of the game's size that only clears and
// presents, as a plain SDL program does (SDL's default, accelerated renderer with vsync, else the
// software one; sleeping to 60 fps without vsync). The game draws on its window's surface instead.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "empty window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 518, 921,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "empty window: %s\n", SDL_GetError());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  auto due = Clock::now();
  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 40, 46, 61, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    due += interval;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    else due = Clock::now();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
