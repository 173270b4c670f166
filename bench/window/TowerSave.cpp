// Prints the saved state of a tower for the window benchmark (scripts/bench-window.sh), to be read in
// with `tallorder import-save`: the given number of floors, each at a level that brings its full crew,
// and a manager on every station.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/scenes/SavedGame.h"

int main(int argc, char** argv) {
  const int floors = argc == 2 ? std::atoi(argv[1]) : 0;
  if (floors < 1) {
    std::fprintf(stderr, "usage: tallorder_tower_save FLOORS\n");
    return 2;
  }
  Database state(SavedGame::Shipped());
  state.Current().elevator.level = 400;
  state.Current().restaurant.level = 400;
  for (int floor = 0; floor < floors; ++floor) SavedGame::AddFloor(state, 300);
  SavedGame::ManageEverything(state);
  std::fputs(DatabaseJson::Write(state).c_str(), stdout);
  return 0;
}
