// One game time for every timer, played through clock moves: the player setting the wall clock back
// and forth while playing or while the game is closed, real time passing, and reboots. Whatever the
// moves, a chest, the stamina meter and the offline earnings count each real second at most once,
// and real time that passes is counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rewards/ChestManager.h"
#include "scenes/Paths.h"
#include "tests/scenes/GrowthSceneTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

// One thing that happens to the game and its clocks. Every move made while the game runs is followed
// by one frame, so the game sees it.
struct Move {
  enum Kind {
    Wall,    // the player sets the wall clock by `by`; no real time passes
    Real,    // `by` of real time passes (both clocks move)
    Close,   // the game goes to the background, saves and is killed there
    Open,    // the game starts again from the store and runs its first frame
    Reboot,  // the machine restarts (only while the game is closed)
  } kind;
  seconds by{};
};

Move Wall(seconds by) { return {Move::Wall, by}; }
Move Real(seconds by) { return {Move::Real, by}; }
const Move close{Move::Close};
const Move open{Move::Open};
const Move reboot{Move::Reboot};

struct Journey {
  const char* name;
  std::vector<Move> moves;
  seconds counted;     // the game time that passes from the first start to the last frame
  seconds offlineAway;  // the absence counted for offline earnings, before the shipped cap
  const char* stamina;  // the meter at the end, from 0 with the first point due 2 minutes in
};

void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.name; }

constexpr seconds legendaryLeft = 22h + 59min;
const std::string legendaryTime = Paths::chests / "Cards/Legendary/Time";

class GameTimeTest : public GrowthSceneTest, public testing::WithParamInterface<Journey> {
 protected:
  GameTimeTest() { test.delta = 1.0; }  // whole seconds: each frame moves both clocks by one

  void Run(const Move& move) {
    switch (move.kind) {
      case Move::Wall: test.SetWallClock(move.by); break;
      case Move::Real: test.AdvanceClock(move.by); break;
      case Move::Close:
        test.Pause();
        test.host.Unload();
        test.Resume();
        running = false;
        return;
      case Move::Open:
        Reload();
        running = true;
        return;
      case Move::Reboot:
        ASSERT_FALSE(running) << "a reboot while the game runs";
        test.bootClock.Reboot();
        return;
    }
    if (running) test.Step();
  }

  bool running = false;
};

TEST_P(GameTimeTest, EachRealSecondIsCountedOnceWhateverTheClockDid) {
  const Journey& journey = GetParam();
  saved.Current().idleCash = 10;
  StoredStamina(0);
  StoredNextDate(2min);
  ASSERT_TRUE(test.store().SetString(ChestManager::KeyOf(ChestType::Legendary),
                                     DateTimeText::FormatGeneral(test.clock.Now() + legendaryLeft)));
  StartWithShell();
  running = true;
  for (const Move& move : journey.moves) Run(move);
  ASSERT_TRUE(running) << "the journey ends with the game running";

  const seconds left = legendaryLeft - journey.counted;
  EXPECT_EQ(test.Label(legendaryTime), left > 0s ? ChestManager::TimeLeftText(left) : ChestManager::readyText);
  EXPECT_EQ(test.Label(staminaLabel), journey.stamina);
  const double rate = Live().Current().idleCash;
  ASSERT_GT(rate, 0);
  const seconds paid = std::min(journey.offlineAway, seconds(SavedGame::Shipped().general.maxOfflineTime));
  EXPECT_DOUBLE_EQ(Live().Current().offlineCashGain, rate * static_cast<double>(paid.count()));
}

// The frames count too: the first start's, and one after each move while running or each start.
using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(
    Clocks, GameTimeTest,
    testing::Values(
        Journey{"BackADayAndRightAgainWhilePlaying", {Wall(-24h), Wall(24h)}, 3s, 0s, "0/30"},
        Journey{"BackTwoHoursAndRightAgainWhilePlaying", {Wall(-2h), Wall(2h)}, 3s, 0s, "0/30"},
        Journey{"AheadThenRightThenAheadAgainAcrossRestarts",
                {close, Wall(3h), open, close, Wall(-3h), open, close, Wall(3h), open}, 4s, 0s, "0/30"},
        Journey{"BackThenClosedThenRightAgain", {Wall(-3h), close, Wall(3h), open}, 3s, 0s, "0/30"},
        Journey{"AheadWhileClosedCountsOnlyTheRealHour", {close, Real(1h), Wall(5h), open}, 3602s, 3601s, "30/30"},
        Journey{"ARealHourAwayIsCounted", {close, Real(1h), open}, 3602s, 3601s, "30/30"},
        Journey{"ARealWaitOpensTheChest", {close, Real(23h), open}, 82802s, 82801s, "30/30"},
        Journey{"ARebootWithTheClockRightCountsTheHourAway", {close, Real(1h), reboot, open}, 3602s, 3601s, "30/30"},
        // Started on a clock five hours behind, the game goes on from where it was; the hour away is
        // counted once the clock is right again, after the next reboot.
        Journey{"ARebootWithTheClockSetBackCountsNothingTwice",
                {close, Real(1h), reboot, Wall(-5h), open, Wall(5h), close, reboot, open}, 3604s, 3601s, "30/30"},
        // With no boot clock to go by, a clock set ahead across a reboot is believed once; setting
        // it right again takes nothing back and pays nothing again.
        Journey{"AheadAcrossARebootIsCountedOnceThoughSetRightAgain",
                {close, reboot, Wall(1h), open, Wall(-1h), close, reboot, open}, 3604s, 3601s, "30/30"}),
    [](const auto& info) { return std::string(info.param.name); });

// A game quit and started again as a new process on the same boot, with the store file between.
class GameTimeRestartTest : public testing::Test {
 protected:
  static void Play(TestHost& host) {
    host.Load([&host](Scene& scene) {
      BuildGameScene(scene, SavedGame::Shipped(), host.store());
      AddShellObjects(scene, ShellSettings{});
      WireGrowthToShell(scene);
    }, gameSceneName);
    host.Step();
  }
  static double Waiting() { return DataManager::Instance().database->Current().offlineCashGain; }

  TempFolder folder;
  std::filesystem::path file = folder / "tallorder.db";
};

TEST_F(GameTimeRestartTest, AClockSetBackBeforeAQuitPaysNothingWhenItIsRightAgainAndRealTimeAwayIsPaid) {
  TestHost::Machine machine;
  {
    TestHost first(file);
    Database saved(SavedGame::Shipped());
    saved.Current().idleCash = 10;
    ASSERT_TRUE(SavedGame::Store(first, saved));
    Play(first);
    first.SetWallClock(-3h);
    first.Step();
    first.Quit();
    machine = first.machine();
  }
  {
    TestHost second(file, machine);
    second.SetWallClock(3h);
    Play(second);
    EXPECT_EQ(Waiting(), 0) << "no real time went by";
    second.Quit();
    machine = second.machine();
  }
  TestHost third(file, machine);
  third.AdvanceClock(30min);
  Play(third);
  const double rate = DataManager::Instance().database->Current().idleCash;
  EXPECT_DOUBLE_EQ(Waiting(), rate * 30 * 60) << "half an hour away, to the whole second";
}

}  // namespace
