// The runs and the table of states of the layout check.
#include "tests/layout/GameStates.h"

#include <cstdio>

#include "app/WindowRun.h"
#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/data/AllowedSkills.h"
#include "game/shell/Rating.h"
#include "scenes/LoadingScene.h"
#include "scenes/Paths.h"
#include "scenes/Scenes.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/SavedGame.h"

namespace {

// Frames stepped after the load and after each tap, so that the next tap or the layout check meets
// a screen that has had time to settle.
constexpr int settleFrames = 60;

// Nine floors at levels a player reaches mid game, a manager on every station with its skill
// running, the idle rate the game last computed for them (so cash stated in minutes of income shows
// mid-game sizes), an income boost and a bought boost running, the tutorial done.
Database MidGame(bool away) {
  // Starts from the shipped save and overwrites what the layout should show at mid-game size;
  // fields not set here keep their shipped values.
  Database state(SavedGame::Shipped());
  state.cash = 1.25e9;
  state.diamond = 1000;
  state.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  Restaurant& restaurant = state.Current();
  restaurant.kitchen.clear();
  // The levels fall by 6 per floor: floor 0 gets 60, floor 1 gets 54 and floor 8 gets 12. The list
  // is cleared first so that these nine are the only floors.
  for (int floor = 0; floor < 9; ++floor) SavedGame::AddFloor(state, 60 - 6 * floor);
  restaurant.elevator.level = 80;
  restaurant.restaurant.level = 75;
  restaurant.barrier.nextBarrierFloor = 10;
  SavedGame::ManageEverything(state);
  restaurant.idleCash = 2.6e6;
  // Runs after ManageEverything because it edits the managers already in the profile list. The
  // index spreads the variety: skills cycle through those allowed at the manager's own location,
  // and experience cycles through the values 0 to 3, so manager 5 gets 1. The modulo needs at
  // least one allowed skill per location.
  for (size_t i = 0; i < restaurant.profile.size(); ++i) {
    ManagerProfile& manager = *restaurant.profile[i];
    const auto skills = AllowedSkills(manager.location);
    manager.skill = skills[i % skills.size()];
    manager.experience = static_cast<Experience>(i % 4);
    manager.state = ManagerState::Boosting;
    manager.remainingTime = 600;
  }
  restaurant.boost.boostRemaining = 3600;
  restaurant.boost.boosts.push_back(std::make_unique<Boost>(Boost{3600, 3, 1800}));
  // The one difference between the MidGame and MidGameAway starts.
  if (away) restaurant.offlineCashGain = 4.5e7;
  return state;
}

// Taps `paths` and nothing else.
std::function<bool(GameRun&)> Taps(std::vector<std::string> paths) {
  // The list is captured by value, since the returned function is kept in the table long after
  // this call ends. An empty list succeeds at once, which suits states that are complete as soon
  // as the game has loaded.
  return [paths](GameRun& run) { return run.Tap(paths); };
}

// The button that opens the settings, not the panel itself, which is Paths::settings.
const std::string settings = Paths::settingsButton;

}  // namespace

// The order matters: display preferences are global and are reset before anything is built, and
// the save is stored before the loading scene starts. A new game stores nothing. A failed store is
// only printed, and the run carries on without that state.
GameRun::GameRun(Start start) {
  DisplayPreferences::current = {};
  if (start != Start::NewGame) {
    if (!SavedGame::Store(test, MidGame(start == Start::MidGameAway))) std::fprintf(stderr, "the state was not stored\n");
  }
  RegisterScenes(test.host, SavedGame::Shipped(), test.store(), shell);
  test.host.LoadScene(loadingSceneName);
  // One second more than the loading time, so the loading scene has run its course before the
  // settling frames begin.
  test.StepSeconds(shell.loadingTime + 1.0);
  test.Step(settleFrames);
}

// Puts the global preferences back, so large text or high contrast turned on in this run does not
// carry over into the next one.
GameRun::~GameRun() { DisplayPreferences::current = {}; }

// Taps in order and stops at the first path that cannot be scrolled to or tapped, leaving the
// earlier taps in effect. Paths under World/ are scrolled to first. The frames after each tap let
// a panel open before the next path looks inside it.
bool GameRun::Tap(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (path.starts_with("World/") && !test.ScrollTo(path)) return false;
    if (!test.Tap(path)) return false;
    test.Step(settleFrames);
  }
  return true;
}

bool GameRun::TurnOn(const std::string& setting) {
  // Closing the panel at the end returns to the main screen, where the state's own taps begin. The
  // slash binds tighter than the plus, so the setting's name is appended to the already joined
  // path.
  return Tap({settings, Paths::settings / "" + setting, Paths::settings / "Close"});
}

const std::vector<GameState>& GameStates() {
  // Built once, on the first call; the returned reference stays valid for the rest of the program.
  static const std::vector<GameState> states = [] {
    std::vector<GameState> rows = {
        {"NewGame", Start::NewGame, nullptr, Taps({})},
        {"MidGame", Start::MidGame, nullptr, Taps({})},
        {"KitchenUpgrade", Start::MidGame, nullptr, Taps({Paths::floor / stationUpgrade})},
        {"ElevatorUpgrade", Start::MidGame, nullptr, Taps({Paths::elevator / stationUpgrade})},
        {"RestaurantUpgrade", Start::MidGame, nullptr, Taps({Paths::restaurant / stationUpgrade})},
        {"KitchenManager", Start::MidGame, nullptr, Taps({Paths::floor / stationManager})},
        {"RestaurantManager", Start::MidGame, nullptr, Taps({Paths::restaurant / stationManager})},
        {"Overview", Start::MidGame, nullptr, Taps({Paths::overviewButton})},
        {"Boosts", Start::MidGame, nullptr, Taps({Paths::boostButton})},
        {"Items", Start::MidGame, nullptr, Taps({Paths::itemsButton})},
        {"Heroes", Start::MidGame, nullptr, Taps({Paths::heroesButton})},
        {"FreeDiamonds", Start::MidGame, nullptr, Taps({Paths::freeDiamondButton})},
        {"Shop", Start::MidGame, nullptr, Taps({Paths::shopButton})},
        {"DiamondConfirmation", Start::MidGame, nullptr,
         Taps({Paths::shopButton, Paths::shop / "List/Offers/CashSection/Offer0/Buy"})},
        {"Rewards", Start::MidGame, nullptr, Taps({Paths::rewardsButton})},
        {"Chests", Start::MidGame, nullptr, Taps({Paths::chestsButton})},
        {"ChestOnDisplay", Start::MidGame, nullptr,
         Taps({Paths::chestsButton, Paths::chests / "Cards/Legendary"})},
        {"Inbox", Start::MidGame, nullptr, Taps({Paths::inboxButton})},
        {"Statistics", Start::MidGame, nullptr, Taps({Paths::statisticsButton})},
        {"Settings", Start::MidGame, nullptr, Taps({settings})},
        {"StaminaInfo", Start::MidGame, nullptr, Taps({Paths::topBar / "StaminaTap"})},
        {"IncomeInfo", Start::MidGame, nullptr, Taps({Paths::topBar / "IncomeTap"})},
        {"WhileYouWereAway", Start::MidGameAway, nullptr, Taps({})},
        {"RatingPrompt", Start::MidGame, nullptr,
         [](GameRun& run) {
           // The game asks for a rating on its own schedule; the prompt is opened as that schedule does.
           GameObject* shell = run.scene().Find(Paths::rating);
           // A missing shell or component makes the state count as not reached instead of crashing
           // the run.
           Rating* rating = shell ? shell->GetComponent<Rating>() : nullptr;
           if (rating) rating->Show(true);
           run.test.Step(settleFrames);
           return rating != nullptr;
         }},
        {"KeysOverlay", Start::MidGame, nullptr,
         [](GameRun& run) {
           run.test.Press(Key::Typed(U'?'));
           run.test.Step(settleFrames);
           return true;
         }},
    };
    // The main screens again in each look that changes what the letters need: larger letters, and the
    // heavy outline of high contrast.
    const std::vector<GameState> plain = rows;
    // Adds 14 rows, 7 screens in 2 looks, with names such as ShopLargeText. The loop reads the
    // copy because push_back may reallocate rows and invalidate references into it. A screen name
    // that matches no row adds nothing and raises no error, so renaming a row above means renaming
    // it here too.
    for (const char* setting : {"LargeText", "HighContrast"})
      for (const char* main : {"NewGame", "MidGame", "KitchenUpgrade", "Shop", "Settings", "Overview", "IncomeInfo"})
        for (const GameState& row : plain)
          if (row.name == main) rows.push_back({row.name + setting, row.start, setting, row.reach});
    return rows;
  }();
  return states;
}

SceneDrawer::Files GameArt() { return ArtIn(TALLORDER_CONTENT_DIR); }
