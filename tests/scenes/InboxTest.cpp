// The inbox as the player meets it: the starting gift once per player, rows that pay the entry they
// were made for, every kind of reward paid at once, a list longer than the row's slots, two taps in
// one frame, entries that survive a restart, what lands in the store with each collection, and more
// entries than the panel holds scrolled through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/Number.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/data/RewardTablesLoader.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/InboxRewardCollector.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "tests/scenes/GrowthSceneTest.h"

namespace {

constexpr ScenePath inboxButton = Paths::inboxButton;
const std::string marker = Paths::inboxButton / "Marker";
const std::string rows = Paths::inbox / "List/Content";

RewardData Item(RewardType type, int32_t amount) { return {amount, type, "diamond", std::nullopt}; }
RewardData Cash(int32_t least, double minutes) { return {least, RewardType::Coin, "Coin", minutes}; }

class InboxTest : public GrowthSceneTest {
 protected:
  InboxManager& Inbox() { return *InboxManager::Instance; }
  std::string Row(int n, const std::string& part) { return std::string(rows) + "/InboxRow[" + std::to_string(n) + "]/" + part; }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const IBReward& entry : Inbox().ibRewards()) titles.push_back(entry.rewardName);
    return titles;
  }
  // Posts entries as a claim does: in one saved step.
  void Post(const std::string& title, std::vector<RewardData> items) {
    ASSERT_TRUE(DataManager::Instance().SaveWith([&] { Inbox().AddRewardInList(title, "diamond", std::move(items)); }));
  }
  void Open() {
    ASSERT_TRUE(test.Tap(inboxButton));
    test.Step();
  }
  // The first start of a player who has collected the welcome gift, with an empty inbox.
  void StartWithEmptyInbox() {
    ASSERT_TRUE(test.store().SetString(InboxManager::storeKey, R"({"entries": [], "offered": ["welcome"]})"));
    StartWithShell();
  }
};

TEST_F(InboxTest, TheWelcomeGiftIsOfferedOnceAndPaysEveryItem) {
  StartWithShell();
  EXPECT_EQ(Titles(), std::vector<std::string>{"WELCOME TO TALL ORDER! A GIFT TO GET YOU STARTED"});
  EXPECT_TRUE(Active(marker));
  Open();
  EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[0]/Amount")), "20");
  EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[1]/Amount")), "500");
  EXPECT_FALSE(Active(Row(0, "Rewards/Slot[2]").c_str()));
  const int32_t diamonds = Live().diamond;
  const double cash = Live().cash;
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + 20);
  EXPECT_EQ(Live().cash, cash + 500);
  EXPECT_TRUE(Titles().empty());
  EXPECT_FALSE(Active(marker));

  Reload();
  EXPECT_TRUE(Titles().empty()) << "the starting gift is offered once per player";
  EXPECT_FALSE(Active(marker));
}

TEST_F(InboxTest, ARowPaysTheEntryItWasMadeForAndTheOthersKeepTheirOrder) {
  StartWithEmptyInbox();
  EXPECT_FALSE(Active(marker)) << "an empty inbox hides the marker";
  Post("first", {Item(RewardType::Daimond, 1)});
  Post("second", {Item(RewardType::Daimond, 10)});
  Post("third", {Item(RewardType::Daimond, 100)});
  Open();
  const int32_t diamonds = Live().diamond;
  ASSERT_TRUE(test.Tap(Row(1, "Collect")));
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + 10);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(test.Label(Row(1, "Title")), "third");
  EXPECT_TRUE(Active(marker));
  ASSERT_TRUE(test.Tap(Row(1, "Collect")));
  test.Step();
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + 111);
  EXPECT_FALSE(Active(marker));
}

TEST_F(InboxTest, OneEntryPaysCashDiamondsStaminaAndACardAtOnceAndShowsWhatFits) {
  StartWithEmptyInbox();
  // Six items for four slots: every one is paid; a card shows 1 whatever hero it names.
  Post("everything", {Item(RewardType::Coin, 700), Item(RewardType::Daimond, 3), Item(RewardType::Stamina, 15),
                      Item(RewardType::HeroCard, 2), Item(RewardType::Chest, 1), Item(RewardType::Daimond, 4)});
  Open();
  EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[3]/Amount")), "1");
  const double cash = Live().cash;
  const int32_t diamonds = Live().diamond;
  const int32_t stamina = Stamina().totalStamina;
  const int32_t cards = Heroes().CardsOf(2);
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().cash, cash + 700);
  EXPECT_EQ(Live().diamond, diamonds + 7);
  EXPECT_EQ(Stamina().totalStamina, stamina + 15);
  EXPECT_EQ(Heroes().CardsOf(2), cards + 1);
}

TEST_F(InboxTest, EntriesBeyondThePanelScrollIntoViewAndOnlyTheShownOnesCanBeTapped) {
  StartWithEmptyInbox();
  for (int i = 0; i < 8; ++i) Post("entry " + std::to_string(i), {Item(RewardType::Daimond, 1 << i)});
  Open();
  const ScrollView& list = *test.scene().Find(Paths::inbox / "List")->GetComponent<ScrollView>();
  const CanvasRect viewport = list.Viewport();
  const CanvasRect panel = DrawnRect(*test.scene().Find(Paths::inbox / "Panel"));
  EXPECT_GE(viewport.y, DrawnRect(*test.scene().Find(Paths::inbox / PanelParts::frameClose)).y + 60.0f) << "under the close button";
  EXPECT_LE(viewport.y + viewport.height, panel.y + panel.height);
  // The sixth row lies below the viewport, still on the canvas: a tap at its point reaches no button.
  const Vector2 hidden = DrawnRect(*test.scene().Find(Row(5, "Collect"))).Centre();
  ASSERT_GT(hidden.y, viewport.y + viewport.height);
  ASSERT_LT(hidden.y, Space::canvasHeight);
  EXPECT_EQ(HitTest(test.scene(), hidden).button, nullptr);
  const int32_t diamonds = Live().diamond;
  ASSERT_TRUE(test.Tap(Row(7, "Collect")));
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + (1 << 7));
  EXPECT_EQ(Titles().size(), 7u);
}

TEST_F(InboxTest, TwoTapsInOneFrameCollectOnce) {
  StartWithEmptyInbox();
  Post("once", {Item(RewardType::Daimond, 10)});
  Open();
  const int32_t diamonds = Live().diamond;
  auto* row = test.scene().Find(Row(0, "Collect"))->parent()->GetComponent<InboxRewardCollector>();
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  row->CollectRewardBtnPress();  // the second press reaches the row before it goes at the frame's end
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + 10);
}

TEST_F(InboxTest, AClaimedEntryWaitsAcrossARestartAndIsCollectedExactlyOnce) {
  StartWithEmptyInbox();
  Post("kept", {Item(RewardType::Daimond, 10)});
  // No quit, no pause: the claim's own save is all the store has.
  Reload();
  ASSERT_EQ(Titles(), std::vector<std::string>{"kept"});
  Open();
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  // The diamonds and the entry's removal are in the store together, before any later save.
  const std::unique_ptr<Database> stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->diamond, Live().diamond);
  EXPECT_EQ(test.store().GetString(InboxManager::storeKey).value_or("").find("kept"), std::string::npos);
  Reload();
  EXPECT_TRUE(Titles().empty());
}

// A wallet near the top of its range fills up to the top and stays there, across a restart.
TEST_F(InboxTest, DiamondsPastTheWalletsRangeStopAtItsTop) {
  saved.diamond = 2147483640;
  StartWithEmptyInbox();
  Post("many", {Item(RewardType::Daimond, 20)});
  Post("more", {Item(RewardType::Daimond, 20)});
  Open();
  for (int collected = 0; collected < 2; ++collected) {
    ASSERT_TRUE(test.Tap(Row(0, "Collect")));
    test.Step();
    EXPECT_EQ(Live().diamond, 2147483647);
  }
  Reload();
  EXPECT_EQ(Live().diamond, 2147483647) << "the full wallet is kept, not repaired to 0";
}

// An item past the largest reward any table posts was written from outside: it pays that largest
// reward, and a negative one is dropped, each with a log line.
TEST_F(InboxTest, AStoredItemNoRewardCanPostIsBroughtDownToTheLargestReward) {
  const int32_t largest = RewardTablesLoader::LargestAmount(Shipped().rewards, RewardType::Daimond);
  ASSERT_GT(largest, 0);
  ASSERT_TRUE(test.store().SetString(InboxManager::storeKey,
                                     R"({"entries": [{"rewardName": "forged", "rewardSp": "diamond", "reward": [)"
                                     R"({"rewardAmount": 2000000000, "rewardType": 0, "rewardSp": "diamond"},)"
                                     R"({"rewardAmount": -5, "rewardType": 1, "rewardSp": "coin"}]}]})"));
  ASSERT_TRUE(test.store().SetString(InboxManager::offeredKey, R"({"offered": ["welcome"]})"));
  StartWithShell();
  EXPECT_TRUE(test.log.Has("repaired: forged: Daimond 2000000000, now " + std::to_string(largest), LogLevel::Error));
  EXPECT_TRUE(test.log.Has("repaired: forged: Coin -5, dropped", LogLevel::Error));
  Open();
  const int32_t diamonds = Live().diamond;
  const double cash = Live().cash;
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().diamond, diamonds + largest);
  EXPECT_EQ(Live().cash, cash);
}

// What was offered is kept apart from the entries: a damaged entries text loses the entries, not the
// memory of the welcome gift already collected.
TEST_F(InboxTest, ADamagedInboxDoesNotOfferTheWelcomeGiftAgain) {
  StartWithShell();
  Open();
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  ASSERT_TRUE(Titles().empty());
  test.StepSeconds(DataManager::autoSaveInterval + 1);
  ASSERT_TRUE(test.store().SetString(InboxManager::storeKey, "{\"entries\": [ {\"rewardName\": 4"));
  Reload();
  EXPECT_TRUE(test.log.Has("the inbox could not be read", LogLevel::Error));
  EXPECT_TRUE(Titles().empty()) << "the welcome gift was offered again";
}

TEST_F(InboxTest, AnUnreadableInboxIsKeptAsideAndTheGameGoesOn) {
  ASSERT_TRUE(test.store().SetString(InboxManager::storeKey, "{\"entries\": [ {\"rewardName\": 4"));
  StartWithShell();
  EXPECT_EQ(test.store().GetString("Inbox.unreadable").value_or(""), "{\"entries\": [ {\"rewardName\": 4");
  EXPECT_TRUE(test.log.Has("the inbox could not be read", LogLevel::Error));
  Post("after", {Item(RewardType::Daimond, 1)});
  EXPECT_NE(test.store().GetString(InboxManager::storeKey).value_or("").find("after"), std::string::npos);
}

// The welcome gift's cash is ten minutes of income: a new tower, with no idle rate yet, gets its
// fixed 500; a late tower gets ten minutes of its idle rate, shown on the row and paid on collection.
TEST_F(InboxTest, TheWelcomeGiftsCashIsTenMinutesOfTheIdleIncomeAndNeverLessThanItsFixedAmount) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late tower" : "new tower");
    saved = Database(Shipped());
    saved.tutorialCompleted = {1, 2, 3, 4, 5, 6};
    if (late) SavedGame::LateTower(saved);
    ASSERT_TRUE(test.store().DeleteKey(InboxManager::storeKey));
    ASSERT_TRUE(test.store().DeleteKey(InboxManager::offeredKey));
    StartWithShell();
    const double rate = Live().Current().idleCash;
    EXPECT_EQ(rate > 0, late);
    const double paid = late ? Number::RoundHalfEven(10 * 60 * rate) : 500;
    EXPECT_EQ(paid > 100 * 500, late) << "ten minutes of a late tower outweigh the fixed amount";
    Open();
    EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[1]/Amount")), GameUtilities::Currencies::Convert(paid));
    EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[0]/Amount")), "20") << "diamonds stay fixed";
    const double cash = Live().cash;
    const int32_t diamonds = Live().diamond;
    ASSERT_TRUE(test.Tap(Row(0, "Collect")));
    test.Step();
    EXPECT_EQ(Live().cash, cash + paid);
    EXPECT_EQ(Live().diamond, diamonds + 20);
  }
}

// An entry keeps the rule, not an amount, until it is collected: across a restart it still pays
// minutes of the idle rate at the collection. An entry saved before cash could grow keeps its amount.
TEST_F(InboxTest, EntriesKeepTheirCashRuleAcrossARestartAndOlderFixedEntriesKeepTheirAmount) {
  SavedGame::LateTower(saved);
  ASSERT_TRUE(test.store().SetString(InboxManager::storeKey,
                                     R"({"entries": [{"rewardName": "older", "rewardSp": "Coin", "reward": [)"
                                     R"({"rewardAmount": 700, "rewardType": 1, "rewardSp": "Coin"}]}]})"));
  ASSERT_TRUE(test.store().SetString(InboxManager::offeredKey, R"({"offered": ["welcome"]})"));
  StartWithShell();
  Post("growing", {Cash(300, 30)});
  Reload();
  ASSERT_EQ(Titles(), (std::vector<std::string>{"older", "growing"}));
  ASSERT_EQ(Inbox().ibRewards()[1].reward.at(0).cashMinutes, std::optional<double>(30));
  const double rate = Live().Current().idleCash;
  ASSERT_GT(rate, 0);
  Open();
  EXPECT_EQ(test.Label(Row(0, "Rewards/Slot[0]/Amount")), "700");
  const double cash = Live().cash;
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().cash, cash + 700);
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().cash, cash + 700 + Number::RoundHalfEven(30 * 60 * rate));
}

// Minutes written from outside past the most any table pays are brought down to that most; minutes
// on diamonds are dropped, the diamonds kept.
TEST_F(InboxTest, StoredMinutesOfIncomeNoRewardCanPostAreRepaired) {
  SavedGame::LateTower(saved);
  const double most = RewardTablesLoader::LargestCashMinutes(Shipped().rewards);
  ASSERT_GT(most, 0);
  ASSERT_TRUE(test.store().SetString(InboxManager::storeKey,
                                     R"({"entries": [{"rewardName": "forged", "rewardSp": "Coin", "reward": [)"
                                     R"({"rewardAmount": 1, "rewardType": 1, "rewardSp": "Coin", "cashMinutes": 1e9},)"
                                     R"({"rewardAmount": 3, "rewardType": 0, "rewardSp": "diamond", "cashMinutes": 5}]}]})"));
  ASSERT_TRUE(test.store().SetString(InboxManager::offeredKey, R"({"offered": ["welcome"]})"));
  StartWithShell();
  EXPECT_TRUE(test.log.Has("repaired: forged: Coin of " + Number::ToText(1e9) + " minutes, now " + Number::ToText(most), LogLevel::Error));
  EXPECT_TRUE(test.log.Has("repaired: forged: Daimond of 5 minutes, now the fixed 3", LogLevel::Error));
  Open();
  const double cash = Live().cash;
  const int32_t diamonds = Live().diamond;
  ASSERT_TRUE(test.Tap(Row(0, "Collect")));
  test.Step();
  EXPECT_EQ(Live().cash, cash + Number::RoundHalfEven(most * 60 * Live().Current().idleCash));
  EXPECT_EQ(Live().diamond, diamonds + 3);
}

}  // namespace
