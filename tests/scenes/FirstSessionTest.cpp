// A new player's first minutes, whatever they tap first: a search over every order of the purchases
// open at the start (the floor, the upgrades, the cash hires) with spells of work between them, each
// order played through taps on the real scene, and from every state it reaches the player must still
// get the first floor and then a manager with the starting wallet, no diamonds spent.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Image.h"
#include "game/production/ManagerController.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GrowthSceneTest.h"

namespace {

const std::string floorUpgrade = Paths::floor / stationUpgrade;
const std::string floorSlot = Paths::floor / stationManager;
constexpr ScenePath managerPanel = Paths::managers;

// One thing a new player can do: a purchase (tapped whether or not the game takes it) or a spell of
// tapping the stations.
enum class Move { BuyFloor, UpgradeFloor, UpgradeElevator, UpgradeRestaurant, HireFloor, HireElevator, HireRestaurant, Work };
constexpr Move allMoves[] = {Move::BuyFloor,     Move::UpgradeFloor, Move::UpgradeElevator, Move::UpgradeRestaurant,
                             Move::HireFloor,    Move::HireElevator, Move::HireRestaurant,  Move::Work};

std::string Name(Move move) {
  constexpr const char* names[] = {"BuyFloor",  "UpgradeFloor", "UpgradeElevator", "UpgradeRestaurant",
                                   "HireFloor", "HireElevator", "HireRestaurant",  "Work"};
  return names[static_cast<int>(move)];
}

std::string Name(const std::vector<Move>& moves) {
  std::string text;
  for (Move move : moves) text += (text.empty() ? "" : ", ") + Name(move);
  return text.empty() ? "(nothing)" : text;
}

// Each game is a new player's on a store of its own: a new install, with no stamina or chest entries
// left by the game before.
class FirstSessionTest : public testing::Test {
 protected:
  static constexpr ScenePath buyCash = GrowthSceneTest::buyCash;
  inline static const std::string floorTap = Paths::floor / stationTap;
  inline static const std::string elevatorTap = Paths::elevator / stationTap;
  inline static const std::string restaurantTap = Paths::restaurant / stationTap;

  // A new game with every tutorial hint open, the shell's dialogs and its first frame run.
  void StartNewGame() {
    game.reset();
    game.emplace();
    game->delta = 0.05;
    ASSERT_TRUE(SavedGame::Store(*game, Database(Shipped())));
    game->Load([this](Scene& scene) {
      BuildGameScene(scene, Shipped(), game->store());
      AddShellObjects(scene, shell);
      WireGrowthToShell(scene);
    }, gameSceneName);
    game->Step();
  }

  static GameManager& Hub() { return GameManager::Instance(); }
  static Database& Live() { return *DataManager::Instance().database; }
  // Taps `path` when it shows; what a player who looks before tapping does.
  void TapIfShown(std::string_view path) {
    if (game->Shown(path)) (void)game->Tap(path);
  }
  // Opens a panel with `opener`, presses `press` in it and closes it again.
  void PressIn(std::string_view opener, std::string_view panel, const char* press) {
    if (!game->Shown(opener)) return;
    (void)game->Tap(opener);
    TapIfShown(ScenePath{panel} / press);
    TapIfShown(ScenePath{panel} / "Close");
  }
  // Taps every station once a second for `seconds`.
  void Work(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      TapIfShown(floorTap);
      TapIfShown(elevatorTap);
      TapIfShown(restaurantTap);
      game->StepSeconds(1);
    }
  }

  void Play(Move move) {
    switch (move) {
      case Move::BuyFloor:
        return TapIfShown(buyCash);
      case Move::UpgradeFloor:
        return PressIn(floorUpgrade, Paths::kitchenPanel, "Upgrade");
      case Move::UpgradeElevator:
        return PressIn(Paths::elevator / stationUpgrade, Paths::elevatorPanel, "Upgrade");
      case Move::UpgradeRestaurant:
        return PressIn(Paths::restaurant / stationUpgrade, Paths::restaurantPanel, "Upgrade");
      case Move::HireFloor:
        return PressIn(floorSlot, managerPanel, "Hire");
      case Move::HireElevator:
        return PressIn(Paths::elevator / stationManager, managerPanel, "Hire");
      case Move::HireRestaurant:
        return PressIn(Paths::restaurant / stationManager, managerPanel, "Hire");
      case Move::Work:
        return Work(20);
    }
  }

  int Managers() {
    int managers = Hub().elevator->managerController->hasManager + Hub().restaurant->managerController->hasManager;
    for (const KitchenController* floor : Hub().kitchenController) managers += floor->managerController->hasManager;
    return managers;
  }
  // What tells two states apart for the search: floors, levels, managers and the whole wallet.
  using State = std::tuple<size_t, int32_t, int32_t, int32_t, int, double>;
  State Now() {
    const int32_t floorLevel = Hub().kitchenController.empty() ? 0 : Hub().kitchenController.front()->level();
    return {Hub().kitchenController.size(), floorLevel, Hub().elevator->level(), Hub().restaurant->level(), Managers(),
            std::floor(Live().cash)};
  }

  // Plays on from the present state as a careful player would: the floor first, then work and a tap
  // on the floor's cash hire every few seconds. True once the tower has a floor and a manager.
  bool ReachFloorThenManager() {
    TapIfShown(buyCash);
    if (Hub().kitchenController.empty()) return false;
    for (int spell = 0; spell < 60 && Managers() == 0; ++spell) {
      Work(5);
      PressIn(floorSlot, managerPanel, "Hire");
    }
    return Managers() > 0;
  }

  ShellSettings shell;
  std::optional<TestHost> game;
};

TEST_F(FirstSessionTest, EveryOrderOfTheFirstPurchasesStillReachesTheFloorAndAManager) {
  const int diamonds = Shipped().general.startDiamond;
  std::set<State> seen;
  std::vector<std::vector<Move>> frontier{{}};
  int checked = 0;
  for (int depth = 0; depth <= 6 && !frontier.empty(); ++depth) {
    std::vector<std::vector<Move>> next;
    for (const std::vector<Move>& moves : frontier) {
      StartNewGame();
      for (Move move : moves) Play(move);
      // Orders that end in a state already seen (a refused tap, the same purchases in another order)
      // lead where that state led.
      if (!seen.insert(Now()).second) continue;
      for (Move move : allMoves) {
        std::vector<Move> longer = moves;
        longer.push_back(move);
        next.push_back(std::move(longer));
      }
      SCOPED_TRACE("after " + Name(moves));
      ++checked;
      EXPECT_TRUE(ReachFloorThenManager()) << "floors " << Hub().kitchenController.size() << ", cash " << Live().cash;
      EXPECT_EQ(Live().diamond, diamonds) << "no diamond was spent";
    }
    frontier = std::move(next);
  }
  EXPECT_GT(checked, 20) << "the search met few states; a move path may have changed";
}

TEST_F(FirstSessionTest, BeforeTheFirstFloorOnlyTheFloorIsOffered) {
  StartNewGame();
  EXPECT_FALSE(game->Shown(Paths::restaurant / "LevelUp1")) << "no upgrade arrow where a press is refused";
  EXPECT_FALSE(game->Shown(Paths::elevator / "LevelUp1"));
  ASSERT_TRUE(game->Tap(Paths::restaurant / stationUpgrade));
  EXPECT_EQ(game->scene().Find(Paths::restaurantPanel / "Upgrade")->GetComponent<Image>()->sprite, "UpgradeButtonDisabled");
  EXPECT_TRUE(game->Tap(Paths::restaurantPanel / "Upgrade"));
  EXPECT_EQ(Hub().restaurant->level(), 1);
  EXPECT_EQ(Live().cash, Shipped().general.startCash);
  ASSERT_TRUE(game->Tap(Paths::restaurantPanel / "Close"));
  EXPECT_TRUE(game->Shown(Paths::barrier / "tutorial_1")) << "the hand points at the floor, which the wallet affords";
  ASSERT_TRUE(game->Tap(buyCash));
  ASSERT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().cash, Shipped().general.startCash - Shipped().kitchen.baseUnlockPrice);
}

}  // namespace
