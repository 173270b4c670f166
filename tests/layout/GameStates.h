// The real game, with its shell, as the app starts it (the loading screen, then the game), on a fake
// clock, and the table of states the layout check looks at: a new game, a mid game of nine floors with
// a manager on every station, boosts running and every manager's skill at work, each panel and dialog
// open in turn, and the main ones again with large text and with high contrast.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"
#include "scenes/ShellObjects.h"
#include "tests/support/TestHost.h"

enum class Start { NewGame, MidGame, MidGameAway };

// A run of the game from its loading screen to the state of a row.
class GameRun {
 public:
  explicit GameRun(Start start);
  ~GameRun();

  // Taps every path in turn, a few frames apart; false when one could not be tapped.
  [[nodiscard]] bool Tap(const std::vector<std::string>& paths);
  // Turns a setting on through the settings panel, as a player does; false when it could not.
  [[nodiscard]] bool TurnOn(const std::string& setting);
  Scene& scene() { return test.scene(); }

  TestHost test;

 private:
  ShellSettings shell;
};

struct GameState {
  std::string name;
  Start start = Start::MidGame;
  const char* setting = nullptr;  // a settings row turned on first: "LargeText", "HighContrast"
  // Brings the run to the state (taps, keys); false when it could not.
  std::function<bool(GameRun&)> reach;
};

const std::vector<GameState>& GameStates();

// The game's own art: its sprites and the font the app draws with.
SceneDrawer::Files GameArt();
