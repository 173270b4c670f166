// The timed chests played in the game scene: the bottom bar's button, the cards, the chest on
// display, claiming into the inbox, the video, restarts from the store, and a clock the player moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/InboxManager.h"
#include "game/shell/AdsController.h"
#include "scenes/GameScene.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "tests/scenes/SavedGame.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace std::chrono_literals;
using SavedGame::Shipped;

constexpr ScenePath barButton = Paths::chestsButton;
const std::string marker = Paths::chestsButton / "Marker";
const std::string display = Paths::chestDisplay;
const std::string claim = Paths::chestClaim;
const std::string watch = Paths::chestWatch;
const std::string closeButton = Paths::chests / PanelParts::frameClose;

constexpr std::array<ChestType, chestKinds> allChests{ChestType::Bronze, ChestType::Silver, ChestType::Gold,
                                                     ChestType::Diamond, ChestType::Legendary};
constexpr std::array<int32_t, chestKinds> minutes{30, 120, 360, 720, 1440};

std::string Card(ChestType chest) { return Paths::chests / "Cards/" + ChestManager::NameOf(chest); }
std::string CardTime(ChestType chest) { return Card(chest) + "/Time"; }
std::string Stamp(LocalTime time) { return DateTimeText::FormatGeneral(time); }

class ChestsTest : public testing::Test {
 protected:
  ChestsTest() {
    configuration = Shipped();
    ChestDetails& chests = configuration.rewards.chests;
    const std::array<ChestReward*, chestKinds> each{&chests.bronzeReward, &chests.silverReward, &chests.goldReward,
                                                    &chests.diamondReward, &chests.legendaryReward};
    for (size_t i = 0; i < chestKinds; ++i) each[i]->timeInMin = minutes[i];
    saved = Database(configuration);
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
  }

  // Stores `saved`, loads the scene (with the ads controller) and runs its first frame.
  void Start() {
    ASSERT_TRUE(test.store().SetString(configuration.general.dataName, DatabaseJson::Write(saved)));
    Restart();
  }
  // Loads the scene again from whatever the store holds, as after the game was killed.
  void Restart() {
    test.Load([this](Scene& scene) {
      BuildGameScene(scene, configuration, test.store());
      AddShellObjects(scene);
    }, gameSceneName);
    test.Step();
  }
  // Stores the unlock moment of `chest` `fromStart` from the test's start.
  void StoreUnlock(ChestType chest, std::chrono::microseconds fromStart) {
    ASSERT_TRUE(test.store().SetString(ChestManager::KeyOf(chest), Stamp(TestHost::DefaultStart() + fromStart)));
  }
  std::string StoredUnlock(ChestType chest) { return test.store().GetString(ChestManager::KeyOf(chest), "<absent>"); }
  // Opens the panel and puts `chest` on display; the frame after shows the claim button if it is ready.
  void Display(ChestType chest) {
    if (!Shown(Paths::chests)) {
      ASSERT_TRUE(test.Tap(barButton));
      test.Step();  // the cards bind their buttons when they first show
    }
    ASSERT_TRUE(test.Tap(Card(chest)));
    test.Step();
  }
  // Taps the video button and watches the sponsor card to the end, then lets the notice close.
  void WatchVideo() {
    ASSERT_TRUE(test.Tap(watch));
    ASSERT_NE(test.scene().Find("SponsorCard"), nullptr);
    test.StepSeconds(5.2);
    test.StepSeconds(1.3);
    test.StepSeconds(1.6);
  }
  void WaitForVideo() {
    test.StepSeconds(1.5);
    ASSERT_TRUE(AdsController::Instance && AdsController::Instance->GetRewardAvailable());
  }
  bool Shown(std::string_view path) {
    GameObject* object = test.scene().Find(path);
    return object && object->activeInHierarchy();
  }
  const std::vector<IBReward>& Inbox() { return InboxManager::Instance->ibRewards(); }
  ChestManager& Chests() { return *ChestManager::Instance; }

  void RefuseWrites(bool refuse) { StoreFaults::RefuseWrites(file, refuse); }

  TempFolder folder;
  std::filesystem::path file = folder / "tallorder.db";
  TestHost test{file};
  Configuration configuration;
  Database saved;
};

TEST_F(ChestsTest, FirstStartWritesFiveKeysWithNowPlusEachChestsMinutesAndEachCardCountsDown) {
  Start();
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  const std::array<const char*, chestKinds> shown{"29m : 59s", "01h : 59m : 59s", "05h : 59m : 59s", "11h : 59m : 59s",
                                                  "23h : 59m : 59s"};
  for (ChestType chest : allChests) {
    SCOPED_TRACE(ChestManager::NameOf(chest));
    const size_t i = static_cast<size_t>(chest);
    EXPECT_EQ(StoredUnlock(chest), Stamp(TestHost::DefaultStart() + std::chrono::minutes(minutes[i])));
    EXPECT_EQ(test.Label(CardTime(chest)), shown[i]);
    EXPECT_FALSE(Chests().IsReady(chest));
  }
  EXPECT_FALSE(Shown(marker));
  EXPECT_FALSE(Shown(Paths::chests));
}

struct TimeLeftCase {
  std::chrono::seconds left;
  const char* text;
};
std::string NameOf(const TimeLeftCase& c) { return "Left" + CaseNames::Number(c.left.count()) + "s"; }

class ChestTimeLeftTest : public ChestsTest, public testing::WithParamInterface<TimeLeftCase> {};

TEST_P(ChestTimeLeftTest, TheCardAndTheDisplayShowTheShortForm) {
  test.delta = 1.0;  // whole seconds: the first frame comes one second after the load
  configuration.rewards.chests.legendaryReward.timeInMin = 3 * 24 * 60;
  StoreUnlock(ChestType::Legendary, 2s + GetParam().left);
  Start();
  test.Step();
  EXPECT_EQ(test.Label(CardTime(ChestType::Legendary)), GetParam().text);
  ASSERT_TRUE(test.Tap(barButton));
  test.Step();
  ASSERT_TRUE(test.Tap(Card(ChestType::Legendary)));
  EXPECT_EQ(test.Label(std::string(display) + "/Name"), "Legendary Chest");
}

using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(Texts, ChestTimeLeftTest,
                         testing::Values(TimeLeftCase{24h + 2h + 3min + 4s, "1d : 02h : 03m : 04s"},
                                         TimeLeftCase{59s, "59"}, TimeLeftCase{61s, "01m : 01s"},
                                         TimeLeftCase{3h, "03h : 00m : 00s"}, TimeLeftCase{7s, "7"},
                                         TimeLeftCase{48h, "2d : 00h : 00m : 00s"}, TimeLeftCase{0s, "0"},
                                         TimeLeftCase{-1s, "Reward Ready"}),
                         CaseNames::Generator());

// A late tower's gold chest shows and pays 45 minutes of its idle income, not the fixed 10K: the amount
// is the one at the moment the inbox pays it, and the diamonds beside it stay fixed.
TEST_F(ChestsTest, ALateTowersChestShowsAndPaysMinutesOfItsIdleIncome) {
  SavedGame::LateTower(saved);
  StoreUnlock(ChestType::Gold, -1min);
  Start();
  const std::vector<RewardData>& gold = configuration.rewards.chests.goldReward.rewards;
  ASSERT_EQ(gold[0].rewardType, RewardType::Coin);
  ASSERT_EQ(gold[1].rewardType, RewardType::Daimond);
  double& rate = DataManager::Instance().database->Current().idleCash;
  const auto paid = [&] { return Number::RoundHalfEven(gold[0].cashMinutes.value_or(0) * 60 * rate); };
  ASSERT_GT(paid(), 10 * gold[0].rewardAmount);
  Display(ChestType::Gold);
  const std::string rows = std::string(display) + "/Rewards/ChestRewardRow";
  EXPECT_EQ(test.Label(rows + "[0]/Amount"), "+" + GameUtilities::Currencies::Convert(paid()));
  EXPECT_EQ(test.Label(rows + "[1]/Amount"), "+" + std::to_string(gold[1].rewardAmount));
  // The tower grows while the panel is closed (the hub computes a new idle rate): the chest still
  // on display shows the new amount when the panel opens again.
  const std::string before = test.Label(rows + "[0]/Amount");
  ASSERT_TRUE(test.Tap(closeButton));
  test.Step();
  rate *= 3;
  ASSERT_TRUE(test.Tap(barButton));
  test.Step();
  EXPECT_EQ(test.Label(rows + "[0]/Amount"), "+" + GameUtilities::Currencies::Convert(paid()));
  EXPECT_NE(test.Label(rows + "[0]/Amount"), before);
  ASSERT_TRUE(test.Tap(claim));
  test.Step();
  ASSERT_TRUE(test.Tap(closeButton));
  test.Step();
  ASSERT_TRUE(test.Tap(Paths::inboxButton));
  test.Step();
  const std::string row = Paths::inbox / "List/Content/InboxRow[" + std::to_string(Inbox().size() - 1) + "]";
  EXPECT_EQ(test.Label(row + "/Rewards/Slot[0]/Amount"), GameUtilities::Currencies::Convert(paid()));
  const double cash = DataManager::Instance().database->cash;
  const int32_t diamonds = DataManager::Instance().database->diamond;
  ASSERT_TRUE(test.Tap(row + "/Collect"));
  test.Step();
  EXPECT_EQ(DataManager::Instance().database->cash, cash + paid());
  EXPECT_EQ(DataManager::Instance().database->diamond, diamonds + gold[1].rewardAmount);
}

TEST_F(ChestsTest, AChestWhoseTimeRanOutWhileTheGameWasClosedIsReadyOnTheFirstFrame) {
  StoreUnlock(ChestType::Gold, -1min);
  StoreUnlock(ChestType::Bronze, 10min);
  Start();
  EXPECT_EQ(test.Label(CardTime(ChestType::Gold)), "Reward Ready");
  EXPECT_TRUE(Chests().IsReady(ChestType::Gold));
  EXPECT_EQ(test.Label(CardTime(ChestType::Bronze)), "09m : 59s");
  EXPECT_TRUE(Shown(marker));
}

struct ClaimCase {
  ChestType chest;
  const char* title;
  const char* picture;
};
std::string NameOf(const ClaimCase& c) { return c.picture; }

class ChestClaimTest : public ChestsTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ChestClaimTest, PostsItsEntryRestartsOnlyItsOwnTimerAndSurvivesARestart) {
  const ChestType chest = GetParam().chest;
  for (ChestType each : allChests) StoreUnlock(each, each == chest ? -5min : 10min);
  Start();
  const size_t entriesBefore = Inbox().size();
  Display(chest);
  EXPECT_EQ(test.Label(std::string(display) + "/Name"), ChestManager::NameOf(chest) + " Chest");
  EXPECT_EQ(test.Label(std::string(display) + "/Time"), "Reward Ready");
  ASSERT_TRUE(Shown(claim));
  EXPECT_FALSE(Shown(watch));
  const ChestReward& reward = configuration.rewards.chests.Of(chest);
  // One row per reward, in order, "+amount" (a hero card counts 1, cash is money text: with no idle
  // income yet it is the fixed amount).
  const std::string rows = std::string(display) + "/Rewards/ChestRewardRow";
  for (size_t i = 0; i < reward.rewards.size(); ++i) {
    const RewardData& item = reward.rewards[i];
    const std::string row = rows + "[" + std::to_string(i) + "]";
    const std::string amount = item.rewardType == RewardType::Coin ? GameUtilities::Currencies::Convert(item.rewardAmount)
                               : std::to_string(item.rewardType == RewardType::HeroCard ? 1 : item.rewardAmount);
    EXPECT_EQ(test.Label(row + "/Amount"), "+" + amount);
    EXPECT_EQ(test.scene().Find(row + "/Picture")->GetComponent<Image>()->sprite, item.rewardSp);
  }

  const LocalTime pressed = test.clock.Now();
  ASSERT_TRUE(test.Tap(claim));
  ASSERT_EQ(Inbox().size(), entriesBefore + 1);
  EXPECT_EQ(Inbox().back().rewardName, GetParam().title);
  EXPECT_EQ(Inbox().back().rewardSp, GetParam().picture);
  ASSERT_EQ(Inbox().back().reward.size(), reward.rewards.size());
  for (size_t i = 0; i < reward.rewards.size(); ++i) {
    EXPECT_EQ(Inbox().back().reward[i].rewardAmount, reward.rewards[i].rewardAmount);
    EXPECT_EQ(Inbox().back().reward[i].rewardType, reward.rewards[i].rewardType);
  }
  EXPECT_FALSE(Shown(claim));
  EXPECT_TRUE(Shown(watch));
  // Saved at once: the new moment and the inbox entry are in the store before any frame.
  EXPECT_EQ(StoredUnlock(chest), Stamp(pressed + std::chrono::minutes(minutes[static_cast<size_t>(chest)])));
  EXPECT_NE(test.store().GetString(InboxManager::storeKey, "").find(GetParam().title), std::string::npos);
  for (ChestType each : allChests) {
    if (each != chest) {
      EXPECT_EQ(StoredUnlock(each), Stamp(TestHost::DefaultStart() + 10min)) << ChestManager::NameOf(each);
    }
  }
  test.Step();
  EXPECT_FALSE(Shown(marker));

  Restart();
  ASSERT_EQ(Inbox().size(), entriesBefore + 1);
  EXPECT_EQ(Inbox().back().rewardName, GetParam().title);
  EXPECT_FALSE(Chests().IsReady(chest));
  EXPECT_NE(test.Label(CardTime(chest)), "Reward Ready");
  EXPECT_FALSE(Shown(marker));
}

INSTANTIATE_TEST_SUITE_P(
    EachChest, ChestClaimTest,
    testing::Values(ClaimCase{ChestType::Bronze, "BROZE REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "chest_bronze"},
                    ClaimCase{ChestType::Silver, "SILVER REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "chest_silver"},
                    ClaimCase{ChestType::Gold, "GOLD REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "chest_gold"},
                    ClaimCase{ChestType::Diamond, "DIAMOND REWARD IS CLAIM YOU CAN COLLECT REWARD NOW", "chest_diamond"},
                    ClaimCase{ChestType::Legendary, "LEGENDARY REWARD IS CLAIM YOU CAN COLLECT REWARD NOW",
                              "chest_legendary"}),
    CaseNames::Generator());

TEST_F(ChestsTest, AReadyChestWhileAnotherIsOnDisplayShowsTheMarkerButNoClaim) {
  StoreUnlock(ChestType::Silver, -1min);
  Start();
  const size_t entriesBefore = Inbox().size();
  Display(ChestType::Bronze);
  EXPECT_EQ(test.Label(CardTime(ChestType::Silver)), "Reward Ready");
  EXPECT_TRUE(Shown(marker));
  EXPECT_FALSE(Shown(claim));
  EXPECT_TRUE(Shown(watch));
  Chests().ClaimRewardBtnPress();  // a press reaching the manager all the same claims nothing
  EXPECT_EQ(Inbox().size(), entriesBefore);
  Display(ChestType::Silver);
  EXPECT_TRUE(Shown(claim));
  EXPECT_EQ(test.scene().Find(Card(ChestType::Silver))->GetComponent<Image>()->sprite, "chest_card_selected");
  EXPECT_EQ(test.scene().Find(Card(ChestType::Bronze))->GetComponent<Image>()->sprite, "chest_card");
}

TEST_F(ChestsTest, TheClaimActsForNoChestBeforeOneIsPutOnDisplay) {
  StoreUnlock(ChestType::Bronze, -1min);  // Bronze is the chest on display until a card is tapped
  Start();
  const size_t entriesBefore = Inbox().size();
  ASSERT_TRUE(test.Tap(barButton));
  test.Step();
  EXPECT_FALSE(Shown(display));
  Chests().ClaimRewardBtnPress();
  EXPECT_EQ(Inbox().size(), entriesBefore);
  EXPECT_TRUE(Chests().IsReady(ChestType::Bronze));
  EXPECT_EQ(StoredUnlock(ChestType::Bronze), Stamp(TestHost::DefaultStart() - 1min));
}

TEST_F(ChestsTest, TwoClaimTapsInOneFrameClaimOnce) {
  StoreUnlock(ChestType::Bronze, -1min);
  Start();
  const size_t entriesBefore = Inbox().size();
  Display(ChestType::Bronze);
  ASSERT_TRUE(test.Tap(claim));
  const std::string afterFirst = StoredUnlock(ChestType::Bronze);
  (void)test.Tap(claim);            // hidden by the first: refused
  Chests().ClaimRewardBtnPress();   // a second press that reached the button all the same
  EXPECT_EQ(Inbox().size(), entriesBefore + 1);
  EXPECT_EQ(StoredUnlock(ChestType::Bronze), afterFirst);
}

TEST_F(ChestsTest, AClaimWhoseSaveFailsLandsWholeWithTheNextSave) {
  StoreUnlock(ChestType::Bronze, -1min);
  Start();
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  const std::string unlockBefore = StoredUnlock(ChestType::Bronze);
  const std::string inboxBefore = test.store().GetString(InboxManager::storeKey, "<absent>");
  Display(ChestType::Bronze);
  RefuseWrites(true);
  ASSERT_TRUE(test.Tap(claim));
  // Neither the new moment nor the entry landed without the other.
  EXPECT_EQ(StoredUnlock(ChestType::Bronze), unlockBefore);
  EXPECT_EQ(test.store().GetString(InboxManager::storeKey, "<absent>"), inboxBefore);
  EXPECT_FALSE(Chests().IsReady(ChestType::Bronze)) << "claimed in this run all the same";
  RefuseWrites(false);
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_NE(StoredUnlock(ChestType::Bronze), unlockBefore);
  EXPECT_NE(test.store().GetString(InboxManager::storeKey, "").find("BROZE REWARD IS CLAIM YOU CAN COLLECT REWARD NOW"),
            std::string::npos);
}

struct VideoCase {
  std::chrono::minutes left;  // at the tap on the video button
  bool ready;                 // after the video
};
std::string NameOf(const VideoCase& c) { return "Left" + CaseNames::Number(c.left.count()) + "min"; }

class ChestVideoTest : public ChestsTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(ChestVideoTest, TakesFourMinutesOffTheChestOnDisplayAtThePayout) {
  // The video button is tapped about 1.5 s after the start.
  StoreUnlock(ChestType::Gold, GetParam().left + 1500ms);
  StoreUnlock(ChestType::Silver, 3min);
  Start();
  WaitForVideo();
  Display(ChestType::Gold);
  const LocalTime before = Chests().UnlockMoment(ChestType::Gold);
  const LocalTime watchTapped = test.clock.Now();
  WatchVideo();
  test.Step();
  EXPECT_EQ(Chests().IsReady(ChestType::Gold), GetParam().ready);
  const std::optional<LocalTime> stored = DateTimeText::ParseGeneral(StoredUnlock(ChestType::Gold));
  ASSERT_TRUE(stored);
  if (GetParam().ready) {
    EXPECT_EQ(test.Label(CardTime(ChestType::Gold)), "Reward Ready");
    EXPECT_TRUE(Shown(claim));
    // No moment further back than the payout: a video is worth at most the time left.
    EXPECT_GE(*stored, std::chrono::floor<std::chrono::seconds>(watchTapped));
  } else {
    EXPECT_EQ(Stamp(*stored), Stamp(before - 4min));
    EXPECT_TRUE(Shown(watch));
  }
  EXPECT_EQ(StoredUnlock(ChestType::Silver), Stamp(TestHost::DefaultStart() + 3min)) << "only the chest on display";
}

INSTANTIATE_TEST_SUITE_P(Deductions, ChestVideoTest,
                         testing::Values(VideoCase{10min, false}, VideoCase{4min, true}, VideoCase{1min, true}),
                         CaseNames::Generator());

TEST_F(ChestsTest, AVideoClosedEarlyChangesNoTimer) {
  Start();
  WaitForVideo();
  Display(ChestType::Gold);
  const LocalTime before = Chests().UnlockMoment(ChestType::Gold);
  ASSERT_TRUE(test.Tap(watch));
  ASSERT_TRUE(test.Tap("SponsorCard/Close"));
  test.StepSeconds(3.0);
  EXPECT_EQ(Stamp(Chests().UnlockMoment(ChestType::Gold)), Stamp(before));
  EXPECT_FALSE(Chests().IsReady(ChestType::Gold));
}

struct UnreadableCase {
  const char* name;
  std::optional<const char*> text;  // none: an integer is stored
};

class ChestUnreadableTest : public ChestsTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ChestUnreadableTest, RestartsThatChestsTimerAndLogsIt) {
  if (GetParam().text)
    ASSERT_TRUE(test.store().SetString(ChestManager::KeyOf(ChestType::Silver), *GetParam().text));
  else
    ASSERT_TRUE(test.store().SetInt(ChestManager::KeyOf(ChestType::Silver), 5));
  StoreUnlock(ChestType::Bronze, 10min);
  Start();
  EXPECT_TRUE(test.log.Has("UnlockSilverAfter", LogLevel::Error));
  EXPECT_EQ(test.Label(CardTime(ChestType::Silver)), "01h : 59m : 59s");
  EXPECT_EQ(test.Label(CardTime(ChestType::Bronze)), "09m : 59s") << "the other chests keep theirs";
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StoredUnlock(ChestType::Silver), Stamp(TestHost::DefaultStart() + 120min));
}

INSTANTIATE_TEST_SUITE_P(Keys, ChestUnreadableTest,
                         testing::Values(UnreadableCase{"Garbage", "not a date"},
                                         UnreadableCase{"OtherDateForm", "2026-03-14 10:00:00"},
                                         UnreadableCase{"NoSuchDay", "2/30/2026 9:00:00 AM"}, UnreadableCase{"Empty", ""},
                                         UnreadableCase{"Integer", std::nullopt}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(ChestsTest, AClockSetBackADayWhileClosedRestartsTheTimerAtItsFullTime) {
  // Stored while the clock read a day later: 24 h and 10 min ahead of the clock now.
  StoreUnlock(ChestType::Bronze, 24h + 10min);
  StoreUnlock(ChestType::Silver, 10min);
  Start();
  EXPECT_EQ(test.Label(CardTime(ChestType::Bronze)), "29m : 59s");
  EXPECT_EQ(test.Label(CardTime(ChestType::Silver)), "09m : 59s");
  EXPECT_TRUE(test.log.Has("Bronze chest", LogLevel::Error));
}

TEST_F(ChestsTest, AClockSetBackADayWhilePlayingChangesNoTimer) {
  StoreUnlock(ChestType::Bronze, -1min);  // ready
  StoreUnlock(ChestType::Silver, 10min);
  Start();
  ASSERT_TRUE(Chests().IsReady(ChestType::Bronze));
  Display(ChestType::Bronze);
  ASSERT_TRUE(Shown(claim));
  test.SetWallClock(-24h);
  test.Step();
  EXPECT_TRUE(Chests().IsReady(ChestType::Bronze));
  EXPECT_TRUE(Shown(claim));
  // The wall clock reads a day behind the real time that passed.
  const LocalTime real = test.clock.Now() + 24h;
  EXPECT_EQ(test.Label(CardTime(ChestType::Silver)), ChestManager::TimeLeftText(TestHost::DefaultStart() + 10min - real));
  // Putting the clock right again opens nothing early.
  test.SetWallClock(24h);
  test.Step();
  EXPECT_EQ(test.Label(CardTime(ChestType::Silver)), ChestManager::TimeLeftText(TestHost::DefaultStart() + 10min - test.clock.Now()));
  EXPECT_FALSE(Chests().IsReady(ChestType::Silver));
  const size_t entries = Inbox().size();
  Chests().ClaimRewardBtnPress();
  EXPECT_EQ(Inbox().size(), entries + 1) << "the ready chest is claimed";
}

// Where the chest on display stands after one frame run at a moment relative to its unlock moment.
struct ChestMoment {
  std::chrono::microseconds fromUnlock;
  const char* text;  // on the card and on the display
  bool ready;        // and so the claim button and the bar's marker
};

// Frames run at chosen moments around Bronze's last seconds, on both sides of every step: each
// shows what its own game time says, even where the frame before showed the same whole second.
TEST_F(ChestsTest, EveryFrameShowsTheChestAsItsOwnGameTimeHasIt) {
  test.delta = 1e-6;  // a frame moves the clocks by one microsecond, so each moment is hit exactly
  StoreUnlock(ChestType::Bronze, 10s);
  Start();
  Display(ChestType::Bronze);
  const LocalTime unlock = TestHost::DefaultStart() + 10s;
  const ChestMoment moments[] = {
      {-5s - 1us, "5", false},
      {-5s, "5", false},
      {-5s + 1us, "4", false},
      {-1s - 1us, "1", false},
      {-1s, "1", false},
      {-1s + 1us, "0", false},
      {-300ms, "0", false},
      {0us, "0", false},
      {1us, "Reward Ready", true},
      {400ms, "Reward Ready", true},
      {24h, "Reward Ready", true},  // a day of real time between two frames
  };
  for (const ChestMoment& moment : moments) {
    SCOPED_TRACE(std::to_string(moment.fromUnlock.count()) + " us from the unlock moment");
    // Real time passes so that the next frame runs exactly at the moment.
    test.AdvanceClock(unlock + moment.fromUnlock - test.clock.Now() - 1us);
    test.Step();
    ASSERT_EQ(test.clock.Now(), unlock + moment.fromUnlock);
    EXPECT_EQ(test.Label(CardTime(ChestType::Bronze)), moment.text);
    EXPECT_EQ(test.Label(std::string(display) + "/Time"), moment.text);
    EXPECT_EQ(Chests().IsReady(ChestType::Bronze), moment.ready);
    EXPECT_EQ(Shown(claim), moment.ready);
    EXPECT_EQ(Shown(watch), !moment.ready);
    EXPECT_EQ(Shown(marker), moment.ready);
  }
}

// Quarter-second frames: every fourth one starts a new whole second on the cards, the ones between
// show no new second of their own, so only the change itself can bring what they must show.
TEST_F(ChestsTest, AVideoAChangeOfTheDisplayAndAClaimShowInTheNextFrame) {
  test.delta = 0.25;
  StoreUnlock(ChestType::Bronze, -1min);
  StoreUnlock(ChestType::Gold, 10min);
  Start();                   // 0.25 s
  Display(ChestType::Gold);  // 0.75 s
  test.Step(2);              // 1.25 s
  EXPECT_EQ(test.Label(std::string(display) + "/Time"), "09m : 58s");
  Chests().DeductTime();  // a video's payout
  test.Step();            // 1.5 s
  EXPECT_EQ(test.Label(CardTime(ChestType::Gold)), "05m : 58s");
  EXPECT_EQ(test.Label(std::string(display) + "/Time"), "05m : 58s");

  Display(ChestType::Bronze);  // 1.75 s
  EXPECT_EQ(test.Label(std::string(display) + "/Time"), "Reward Ready");
  EXPECT_TRUE(Shown(claim));

  test.Step(2);  // 2.25 s
  ASSERT_TRUE(test.Tap(claim));
  test.Step();  // 2.5 s: the timer runs again from the claim at 2.25 s
  EXPECT_EQ(test.Label(CardTime(ChestType::Bronze)), "29m : 59s");
  EXPECT_EQ(test.Label(std::string(display) + "/Time"), "29m : 59s");
  EXPECT_FALSE(Shown(claim));
  EXPECT_TRUE(Shown(watch));
  EXPECT_FALSE(Shown(marker));
}

TEST_F(ChestsTest, TheBarButtonOpensAndTheCloseButtonClosesThePanel) {
  Start();
  ASSERT_TRUE(test.Tap(barButton));
  EXPECT_TRUE(Shown(Paths::chests));
  EXPECT_FALSE(Shown(display));
  ASSERT_TRUE(test.Tap(closeButton));
  EXPECT_FALSE(Shown(Paths::chests));
}

}  // namespace
