// The daily and play-time ladders as the player meets them: the first start, the cycle's day
// boundaries, skipped days, the end of a cycle, play-time slots across restarts and midnight, a clock
// set back or forward, unreadable entries, short and long tables, the markers, and the inbox entries
// and store entries each claim lands with.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/Number.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/meta/HeroCardManager.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/RewardCollector.h"
#include "game/rewards/RewardManager.h"
#include "scenes/GameScene.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/GrowthSceneTest.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;

constexpr ScenePath rewardsButton = Paths::rewardsButton;
const std::string dailyMarker = Paths::rewardsButton / "Marker";
const std::string playTimeMarker = Paths::rewardsButton / "PlayTimeMarker";
const std::string iconTime = Paths::rewardsButton / "Time";
const std::string panelTime = Paths::rewards / "Time";
constexpr ScenePath popup = Paths::rewards;
constexpr const char* claimedTitle = " REWARD IS CLAIM YOU CAN COLLECT REWARD NOW";

std::string Key(const char* base, int n) { return base + std::to_string(n); }

class RewardLaddersTest : public GrowthSceneTest {
 protected:
  RewardLaddersTest() {
    // A player who has collected the welcome gift: the inbox holds only what the ladders post.
    EXPECT_TRUE(test.store().SetString(InboxManager::storeKey, R"({"entries": [], "offered": ["welcome"]})"));
    // Play-time waits are minutes long: larger frames keep them short to run.
    test.delta = 0.25;
  }

  // Loads the scene with this test's tables, from what the store holds, and runs the first frame.
  void Launch() {
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, configuration, test.store());
      AddShellObjects(scene, shell);
      WireGrowthToShell(scene);
    }, gameSceneName);
    test.Step();
  }
  void FirstLaunch() {
    ASSERT_TRUE(SavedGame::Store(test, saved));
    Launch();
  }
  // The game is closed (its save on the way out), `away` passes, and it starts again.
  void Restart(std::chrono::microseconds away = 0us) {
    ASSERT_TRUE(DataManager::Instance().SaveDatabase());
    test.AdvanceClock(away);
    Launch();
  }

  static std::string Slot(const char* list, int n) {
    return std::string(popup) + "/" + list + "/RewardSlot[" + std::to_string(n) + "]";
  }
  static std::string Daily(int n) { return Slot("Daily", n); }
  static std::string PlayTime(int n) { return Slot("PlayTime", n); }
  // Shown when the panel is open.
  bool Shown(std::string_view path) {
    const GameObject* object = test.scene().Find(path);
    return object && object->activeSelf();
  }
  bool Claimable(const std::string& slot) { return Shown(slot + "/Claim"); }
  bool ClaimedMark(const std::string& slot) { return Shown(slot + "/Claimed"); }
  // 'R' reachable (claim button), 'C' claimed (mark and veil), 'L' out of reach, slot by slot.
  std::string States(const char* list, int slots) {
    std::string states;
    for (int i = 0; i < slots; ++i) {
      const std::string slot = Slot(list, i);
      const bool veiled = Shown(slot + "/Veil");
      states += Claimable(slot) ? 'R' : ClaimedMark(slot) && veiled ? 'C' : 'L';
    }
    return states;
  }
  void Open() {
    ASSERT_TRUE(test.Tap(rewardsButton));
    test.Step();
    ASSERT_TRUE(Active(popup));
  }
  void Claim(const std::string& slot) {
    ASSERT_TRUE(test.Tap(slot + "/Claim"));
    test.Step();
  }

  void StoreDate(const char* key, LocalTime when) { ASSERT_TRUE(test.store().SetString(key, DateTimeText::FormatSortable(when))); }
  std::optional<LocalTime> StoredDate(const char* key) {
    return DateTimeText::ParseSortable(test.store().GetString(key).value_or(""));
  }
  std::optional<int32_t> StoredInt(const std::string& key) { return test.store().GetInt(key); }
  const std::vector<IBReward>& Inbox() { return InboxManager::Instance->ibRewards(); }
  // Plays on screen until the countdown has run `seconds`.
  void Play(std::chrono::seconds seconds) { test.StepSeconds(static_cast<double>(seconds.count())); }

  Configuration configuration = Shipped();
};

TEST_F(RewardLaddersTest, FirstStartWritesBothStartsOffersDayOneAndTheFirstPlayTimeSlotAfterTenMinutes) {
  const LocalTime start = test.clock.Now();
  FirstLaunch();
  EXPECT_EQ(States("Daily", 3), "RLL");
  EXPECT_TRUE(Active(dailyMarker));
  EXPECT_FALSE(Active(playTimeMarker));
  EXPECT_EQ(test.Label(Daily(0) + "/Title"), "Day 1");
  EXPECT_EQ(test.Label(Daily(0) + "/Amount"), "+10");
  EXPECT_EQ(test.Label(Daily(4) + "/Amount"), "") << "a hero card shows no amount";
  EXPECT_EQ(test.Label(Daily(6) + "/Amount"), "") << "a chest shows no amount";
  EXPECT_EQ(test.Label(PlayTime(0) + "/Title"), "10 Min");
  EXPECT_EQ(test.Label(PlayTime(17) + "/Title"), "180 Min");
  test.Step();
  EXPECT_EQ(test.Label(iconTime), "09:59");

  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StoredDate(RewardManager::MonthStartDateKey), std::chrono::floor<std::chrono::seconds>(start));
  EXPECT_EQ(StoredDate(RewardManager::LastStartDateKey), std::chrono::floor<std::chrono::seconds>(start));
  EXPECT_EQ(StoredInt(RewardManager::CycleKey), 0);
  EXPECT_EQ(StoredInt(Key(RewardManager::DailyRewardKey, 0)), 0) << "a reached day is recorded as reachable";
  EXPECT_FALSE(StoredInt(Key(RewardManager::DailyRewardKey, 1)));
  EXPECT_FALSE(StoredInt(Key(RewardManager::CycleKey, 0)));
  EXPECT_TRUE(test.log.Has("First time login. Month start date time set."));

  Play(9min + 49s);
  EXPECT_EQ(test.Label(iconTime), "00:10");
  EXPECT_EQ(test.Label(panelTime), "00:10");
  Open();
  EXPECT_EQ(States("PlayTime", 2), "LL");
  Play(20s);
  EXPECT_EQ(States("PlayTime", 2), "RL");
  EXPECT_TRUE(Active(playTimeMarker));
  EXPECT_EQ(test.Label(panelTime).substr(0, 3), "19:") << "the second slot waits 20 more minutes";
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StoredInt(RewardManager::CycleKey), 1);
  EXPECT_EQ(StoredInt(Key(RewardManager::CycleKey, 0)), 0);
}

// The daily ladder at a start some time after its cycle began, with some days claimed before.
struct CycleCase {
  const char* name;
  std::chrono::seconds sinceStart;  // negative: the cycle begins in the future (the clock was set back)
  int claimedBefore;                // days 1 .. n claimed
  std::string states;               // the 30 slots
  bool newCycle;
};
void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

// The 30 daily slots: `head`, then out of reach.
std::string Ladder(std::string head) { return head + std::string(30 - head.size(), 'L'); }

class RewardCycleTest : public RewardLaddersTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(RewardCycleTest, ReachesTheDaysOfWholeDaysSinceTheCycleBegan) {
  const CycleCase& c = GetParam();
  const LocalTime cycleStart = test.clock.Now() - c.sinceStart;
  StoreDate(RewardManager::MonthStartDateKey, cycleStart);
  for (int i = 0; i < c.claimedBefore; ++i) ASSERT_TRUE(test.store().SetInt(Key(RewardManager::DailyRewardKey, i), 1));
  FirstLaunch();
  Open();
  EXPECT_EQ(States("Daily", 30), c.states);
  EXPECT_EQ(Active(dailyMarker), c.states.find('R') != std::string::npos) << "on exactly while a reached day waits";

  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  const LocalTime now = std::chrono::floor<std::chrono::seconds>(test.clock.Now());
  EXPECT_EQ(StoredDate(RewardManager::MonthStartDateKey), c.newCycle ? now : cycleStart);
  for (int i = 0; i < 30; ++i) {
    const std::optional<int32_t> stored = StoredInt(Key(RewardManager::DailyRewardKey, i));
    if (c.states[i] == 'R') {
      EXPECT_EQ(stored, 0) << "day " << i + 1;
    }
    if (c.states[i] == 'C') {
      EXPECT_EQ(stored, 1) << "day " << i + 1;
    }
    if (c.newCycle && i > 0) {
      EXPECT_FALSE(stored) << "a new cycle deletes day " << i + 1;
    }
  }
  EXPECT_EQ(test.log.Has("30 days have passed. Month start date time updated."), c.newCycle);
}

using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(
    Days, RewardCycleTest,
    testing::Values(CycleCase{"OneSecondBeforeADay", 23h + 59min + 59s, 0, Ladder("R"), false},
                    CycleCase{"ExactlyOneDay", 24h, 0, Ladder("RR"), false},
                    CycleCase{"SkippedDaysThreeToFive", 5 * 24h + 1h, 2, Ladder("CCRRRR"), false},
                    CycleCase{"LastDayOfTheCycle", 30 * 24h - 1s, 29, std::string(29, 'C') + "R", false},
                    CycleCase{"ThirtyDaysLater", 30 * 24h, 30, Ladder("R"), true},
                    CycleCase{"LongAfterTheCycle", 400 * 24h, 3, Ladder("R"), true},
                    CycleCase{"ClockBackLessThanADay", -12h, 0, Ladder("R"), false},
                    CycleCase{"ClockBackTwoDays", -48h, 0, Ladder(""), false}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

TEST_F(RewardLaddersTest, ClaimingThePlayTimeSlotsAndRestartingTheSameDayKeepsThemAndRestartsTheWait) {
  FirstLaunch();
  Open();
  Play(10min + 1s);
  Claim(PlayTime(0));
  EXPECT_EQ(StoredInt(Key(RewardManager::CycleKey, 0)), 1) << "saved with the claim";
  EXPECT_FALSE(Active(playTimeMarker));
  Play(20min);
  EXPECT_TRUE(Active(playTimeMarker));
  Claim(PlayTime(1));
  EXPECT_FALSE(Active(playTimeMarker));
  EXPECT_EQ(States("PlayTime", 3), "CCL");
  ASSERT_EQ(Inbox().size(), 2u);
  EXPECT_EQ(Inbox()[0].rewardName, std::string("PlayTime") + claimedTitle);

  Restart(1h);
  Open();
  EXPECT_EQ(States("PlayTime", 3), "CCL");
  EXPECT_EQ(test.Label(panelTime), "29:59");
  Play(29min + 50s);
  EXPECT_EQ(States("PlayTime", 3), "CCL") << "slot 3 waits its full 30 minutes again";
  Play(20s);
  EXPECT_EQ(States("PlayTime", 3), "CCR");
}

TEST_F(RewardLaddersTest, TheNextDayStartsThePlayTimeLadderAfreshOnceWhateverTheClockDoes) {
  test.SetWallClock(13h + 20min);  // 22:50
  FirstLaunch();
  Open();
  Play(10min + 1s);
  Claim(PlayTime(0));
  const auto claimedAt = StoredDate(RewardManager::LastStartDateKey);

  Restart(1min);  // 23:01: the same day
  EXPECT_EQ(States("PlayTime", 2), "CL");
  Restart(1h);  // 00:01 the next day
  EXPECT_EQ(States("PlayTime", 2), "LL");
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_FALSE(StoredInt(Key(RewardManager::CycleKey, 0))) << "the day's slots are deleted";
  EXPECT_EQ(StoredInt(RewardManager::CycleKey), 0);
  const auto freshDay = StoredDate(RewardManager::LastStartDateKey);
  ASSERT_TRUE(freshDay && claimedAt);
  EXPECT_GT(*freshDay, *claimedAt);
  Open();
  Play(10min + 1s);
  Claim(PlayTime(0));

  Restart(5h);  // later that day
  EXPECT_EQ(States("PlayTime", 2), "CL");
  test.SetWallClock(-48h);  // the clock set back before the fresh day ...
  Restart();
  EXPECT_EQ(States("PlayTime", 2), "CL");
  test.SetWallClock(48h);  // ... and forward to it again: no second fresh start for the same day
  Restart();
  EXPECT_EQ(States("PlayTime", 2), "CL");
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StoredDate(RewardManager::LastStartDateKey), freshDay) << "never moved back";
  EXPECT_EQ(StoredInt(Key(RewardManager::CycleKey, 0)), 1);
}

TEST_F(RewardLaddersTest, ThePlayTimeMarkerIsOnExactlyWhileAnUnlockedSlotWaits) {
  FirstLaunch();
  Open();
  Play(10min + 1s);
  Play(20min);
  EXPECT_EQ(States("PlayTime", 3), "RRL");
  EXPECT_TRUE(Active(playTimeMarker));
  Claim(PlayTime(1));
  EXPECT_TRUE(Active(playTimeMarker)) << "slot 1 still waits";
  Claim(PlayTime(0));
  EXPECT_FALSE(Active(playTimeMarker));
  Claim(Daily(0));
  EXPECT_FALSE(Active(dailyMarker));
}

// A claim of a day slot: its inbox entry, and the slot's entry and the inbox's landing at once.
struct ClaimCase {
  const char* name;
  int day;  // 0-based
  std::string title;
  std::vector<RewardData> items;
};
void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }

std::vector<RewardData> Items(const std::vector<RewardData>& list) { return list; }

class RewardClaimTest : public RewardLaddersTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(RewardClaimTest, PostsTheSlotsEntryAndSavesItWithTheSlotAtOnce) {
  const ClaimCase& c = GetParam();
  StoreDate(RewardManager::MonthStartDateKey, test.clock.Now() - (29 * 24h + 1h));
  FirstLaunch();
  Open();
  // Two taps in the same frame claim once: the second press reaches the slot in the same frame.
  auto* slot = test.scene().Find(Daily(c.day))->GetComponent<RewardCollector>();
  ASSERT_TRUE(test.Tap(Daily(c.day) + "/Claim"));
  slot->CollectReward();
  test.Step();
  ASSERT_EQ(Inbox().size(), 1u);
  EXPECT_EQ(Inbox()[0].rewardName, c.title);
  EXPECT_EQ(Inbox()[0].rewardSp, configuration.rewards.dailyRewards[c.day].rewardSp);
  ASSERT_EQ(Inbox()[0].reward.size(), c.items.size());
  for (size_t i = 0; i < c.items.size(); ++i) {
    EXPECT_EQ(Inbox()[0].reward[i].rewardType, c.items[i].rewardType);
    EXPECT_EQ(Inbox()[0].reward[i].rewardAmount, c.items[i].rewardAmount);
  }
  EXPECT_TRUE(ClaimedMark(Daily(c.day)));
  // No save since the claim but its own.
  EXPECT_EQ(StoredInt(Key(RewardManager::DailyRewardKey, c.day)), 1);
  EXPECT_NE(test.store().GetString(InboxManager::storeKey).value_or("").find(c.title), std::string::npos);
  Restart();
  EXPECT_EQ(Inbox().size(), 1u);
  EXPECT_EQ(States("Daily", 30)[c.day], 'C');
}

const RewardTables& Tables() { return Shipped().rewards; }

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardClaimTest,
    testing::Values(
        ClaimCase{"Diamonds", 0, std::string("Daily") + claimedTitle, {Tables().dailyRewards[0]}},
        ClaimCase{"Cash", 1, std::string("Daily") + claimedTitle, {Tables().dailyRewards[1]}},
        ClaimCase{"HeroCard", 4, "Daily " + Shipped().heroes.cardDetails.at(static_cast<size_t>(Tables().dailyRewards[4].rewardAmount)).heroName + claimedTitle,
                  {Tables().dailyRewards[4]}},
        ClaimCase{"BronzeChest", 6, "Daily BROZE REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", Items(Tables().chests.bronzeReward.rewards)},
        ClaimCase{"SilverChest", 13, "Daily SILVER REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", Items(Tables().chests.silverReward.rewards)},
        ClaimCase{"LegendaryChest", 29, "Daily LEGENDARY REWARD IS CLAIM YOU CAN COLLECT REWARD NOW",
                  Items(Tables().chests.legendaryReward.rewards)}),
    [](const testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

// In a late tower the ladders' cash is minutes of the idle income: the slot shows what it would pay
// now, and the inbox pays that when the claimed entry is collected. Day 2 is ten minutes, day 27 two
// hours, each worth far more than its fixed amount.
TEST_F(RewardLaddersTest, ALateTowersLadderCashShowsAndPaysMinutesOfItsIdleIncome) {
  SavedGame::LateTower(saved);
  StoreDate(RewardManager::MonthStartDateKey, test.clock.Now() - (29 * 24h + 1h));
  FirstLaunch();
  const double rate = Live().Current().idleCash;
  for (const int day : {1, 26}) {
    SCOPED_TRACE(day);
    const RewardData& reward = configuration.rewards.dailyRewards[static_cast<size_t>(day)];
    ASSERT_EQ(reward.rewardType, RewardType::Coin);
    const double paid = Number::RoundHalfEven(reward.cashMinutes.value_or(0) * 60 * rate);
    ASSERT_GT(paid, 10 * reward.rewardAmount);
    Open();
    EXPECT_EQ(test.Label(Daily(day) + "/Amount"), "+" + GameUtilities::Currencies::Convert(paid));
    Claim(Daily(day));
    ASSERT_TRUE(test.Tap(std::string(popup) + "/Close"));
    test.Step();
    ASSERT_TRUE(test.Tap(Paths::inboxButton));
    test.Step();
    const std::string row = Paths::inbox / "List/Content/InboxRow[0]";
    EXPECT_EQ(test.Label(row + "/Rewards/Slot[0]/Amount"), GameUtilities::Currencies::Convert(paid));
    const double cash = Live().cash;
    ASSERT_TRUE(test.Tap(row + "/Collect"));
    test.Step();
    EXPECT_EQ(Live().cash, cash + paid);
    ASSERT_TRUE(test.Tap(Paths::inbox / PanelParts::frameClose));
    test.Step();
  }
}

TEST_F(RewardLaddersTest, AChestOfNoKnownKindIsClaimedAndPostsNothing) {
  configuration.rewards.dailyRewards[0] = {7, RewardType::Chest, "diamond", std::nullopt};
  FirstLaunch();
  Open();
  Claim(Daily(0));
  EXPECT_TRUE(Inbox().empty());
  EXPECT_TRUE(ClaimedMark(Daily(0)));
  EXPECT_EQ(StoredInt(Key(RewardManager::DailyRewardKey, 0)), 1);
  EXPECT_FALSE(Active(dailyMarker));
}

// Entries the game cannot read start again, and say so in the log.
struct UnreadableCase {
  const char* name;
  const char* key;
  const char* text;        // stored as a text, or
  std::optional<int32_t> number;  // as a number
  std::string daily;       // the first 6 daily slots afterwards
  std::string playTime;    // the first 3 play-time slots afterwards
  bool logged = true;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class RewardEntriesTest : public RewardLaddersTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(RewardEntriesTest, AnUnreadableEntryStartsAgain) {
  const UnreadableCase& c = GetParam();
  // Day 4 of a cycle with days 1 and 2 claimed; play-time slots 1 claimed and 2 unlocked today.
  StoreDate(RewardManager::MonthStartDateKey, test.clock.Now() - (3 * 24h + 1h));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(test.store().SetInt(Key(RewardManager::DailyRewardKey, i), 1));
  StoreDate(RewardManager::LastStartDateKey, test.clock.Now() - 1h);
  ASSERT_TRUE(test.store().SetInt(RewardManager::CycleKey, 2));
  ASSERT_TRUE(test.store().SetInt(Key(RewardManager::CycleKey, 0), 1));
  ASSERT_TRUE(test.store().SetInt(Key(RewardManager::CycleKey, 1), 0));
  const bool stored = c.text ? test.store().SetString(c.key, c.text) : test.store().SetInt(c.key, c.number.value_or(0));
  ASSERT_TRUE(stored);
  FirstLaunch();
  Open();
  EXPECT_EQ(States("Daily", 6), c.daily);
  EXPECT_EQ(States("PlayTime", 3), c.playTime);
  EXPECT_EQ(test.log.Has(std::string("\"") + c.key + "\""), c.logged) << "the log names the entry";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RewardEntriesTest,
    testing::Values(UnreadableCase{"Nothing", "Unrelated", "x", std::nullopt, "CCRRLL", "CRL", false},
                    UnreadableCase{"CycleStart", "MonthStartDate", "no date", std::nullopt, "RLLLLL", "CRL"},
                    UnreadableCase{"CycleStartNumber", "MonthStartDate", nullptr, 5, "RLLLLL", "CRL"},
                    UnreadableCase{"LastDayLogin", "LastDayLogin", "31/31/31", std::nullopt, "CCRRLL", "LLL"},
                    UnreadableCase{"ClaimedDay", "DailyReward1", "yes", std::nullopt, "CRRRLL", "CRL"},
                    UnreadableCase{"DayOutOfRange", "DailyReward0", nullptr, 7, "RCRRLL", "CRL"},
                    UnreadableCase{"Cycle", "Cycle", "two", std::nullopt, "CCRRLL", "CRL"},
                    UnreadableCase{"PlayTimeSlot", "Cycle0", "claimed", std::nullopt, "CCRRLL", "LRL"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(RewardLaddersTest, AShortPlayTimeTableStopsWhenUsedUpAndALongOneServesEighteen) {
  configuration.rewards.playTimeReward.resize(2);
  FirstLaunch();
  Open();
  Play(10min + 1s);
  Play(20min);
  EXPECT_EQ(States("PlayTime", 2), "RR");
  EXPECT_FALSE(test.scene().Find(PlayTime(2)));
  Play(40min);
  EXPECT_EQ(test.Label(panelTime), "00:00") << "nothing left to unlock today";
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StoredInt(RewardManager::CycleKey), 2);
  EXPECT_FALSE(StoredInt(Key(RewardManager::CycleKey, 2)));

  configuration.rewards.playTimeReward.resize(20, configuration.rewards.playTimeReward[0]);
  Restart();
  EXPECT_TRUE(test.scene().Find(PlayTime(17)));
  EXPECT_FALSE(test.scene().Find(PlayTime(18)));
}

TEST_F(RewardLaddersTest, AFrameThatRunsPastTheLastCountdownLeavesBothLabelsAtZero) {
  configuration.rewards.playTimeReward.resize(1);
  FirstLaunch();
  Play(10min + 1s);  // the only slot unlocks; the countdown to a slot that is not there runs on
  ASSERT_EQ(States("PlayTime", 1), "R");
  // One long frame to two seconds before the end, and one that runs past it: that frame shows no
  // time below zero, the next one rests the labels at 00:00.
  test.delta = static_cast<double>(RewardManager::instance->countDown) - 2.0;
  test.Step(2);
  ASSERT_NE(test.Label(iconTime), "00:00");
  test.delta = 0.25;
  test.Step();
  EXPECT_EQ(test.Label(iconTime), "00:00");
  EXPECT_EQ(test.Label(panelTime), "00:00");
  test.Step(8);
  EXPECT_EQ(test.Label(iconTime), "00:00") << "and there they stay";
  EXPECT_EQ(test.Label(panelTime), "00:00");
}

TEST_F(RewardLaddersTest, MovingTheClockForwardMintsNoMoreThanWaiting) {
  FirstLaunch();
  Open();
  Claim(Daily(0));
  // A month ahead on the same boot: the boot clock says no time passed, so no day is reached.
  test.SetWallClock(45 * 24h);
  Restart();
  EXPECT_EQ(States("Daily", 30), Ladder("C"));
  // Across a reboot the clock is believed: one new cycle, its first day only.
  test.bootClock.Reboot();
  Restart();
  Open();
  EXPECT_EQ(States("Daily", 30), Ladder("R"));
  Claim(Daily(0));
  // And back to the real day across another reboot: game time goes on from the new cycle's first
  // day, already claimed; nothing is re-minted.
  test.SetWallClock(-45 * 24h);
  test.bootClock.Reboot();
  Restart();
  EXPECT_EQ(States("Daily", 30), Ladder("C"));
  EXPECT_FALSE(Active(dailyMarker));
  EXPECT_EQ(Inbox().size(), 2u);
}

}  // namespace
