// The heroes panel as the player meets it: the hero on display, cards earned, selecting and
// unselecting through the card buttons, the selected hero's bonus on cash, diamond and stamina gains,
// and the selection kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "scenes/Paths.h"
#include "tests/scenes/GrowthSceneTest.h"
#include "tests/support/CaseNames.h"

namespace {

// The shipped table: 0 Marta, 1 Otto, 2 Suki, 3 Bram, 4 Lin.
constexpr int32_t marta = 0, otto = 1, bram = 3, lin = 4;
// Indexed by hero id, so the order must match the constants above. The names are also the prefixes
// of the store keys: hero 3 keeps its state under "BramState".
constexpr const char* heroNames[] = {"Marta", "Otto", "Suki", "Bram", "Lin"};
constexpr ScenePath popup = Paths::heroes;

class HeroCardsTest : public GrowthSceneTest {
 protected:
  // Call this before the scene loads. The heroes' progress is read from the store once, at start,
  // so a state written later changes no gain.
  void StoredState(int32_t hero, int32_t state) {
    ASSERT_TRUE(test.store().SetInt(std::string(heroNames[hero]) + "State", state));
  }
  // Reads the store, not the manager's memory, so a check through it also proves that the change
  // was written. A missing key reads as 0, the state of a hero not owned.
  int32_t StateOf(int32_t hero) { return test.store().GetInt(std::string(heroNames[hero]) + "State", 0); }
  // The default of -99 tells an id that was never written from the -1 that unselecting stores.
  int32_t ActiveHeroId() { return test.store().GetInt("ActiveHeroId", -99); }
  int SelectedCount() {
    int count = 0;
    for (int32_t hero = 0; hero < 5; ++hero) count += StateOf(hero) == HeroCardManager::selected;
    return count;
  }
  // Without a part this is the card itself, whose tap puts the hero on display. With one it is a
  // child: Card(3, "Select") ends in "HeroCard[3]/Select".
  static std::string Card(int32_t hero, const char* part = nullptr) {
    std::string path = std::string(popup) + "/List/Cards/HeroCard[" + std::to_string(hero) + "]";
    return part ? path + "/" + part : path;
  }
  void OpenPanel() {
    ASSERT_TRUE(test.Tap(Paths::heroesButton));
    test.Step();  // the cards start and bind their buttons
  }
  std::string Display(const char* part) { return test.Label(std::string(popup) + "/" + part); }
};

TEST_F(HeroCardsTest, AFreshInstallShowsTheFirstHeroAtLevelOne) {
  StartWithShell();
  OpenPanel();
  EXPECT_EQ(Display("HeroName"), "Marta");
  // Nothing is stored for Marta, so she is at level 0, which the panel shows as 1.
  EXPECT_EQ(Display("Level"), "1");
  EXPECT_FLOAT_EQ(test.scene().Find(std::string(popup) + "/LevelBar/Fill")->GetComponent<Image>()->fillAmount(), 0.2f);
  EXPECT_EQ(Display("CashAdd"), "+5%");
  EXPECT_EQ(Display("DiamondAdd"), "+0%");
  EXPECT_EQ(Display("StaminaAdd"), "+0%");
  // With no cards earned, a hero offers neither button; only the progress towards the four cards
  // shows.
  for (int32_t hero = 0; hero < 5; ++hero) {
    EXPECT_EQ(test.Label(Card(hero, "Collect")), "0/4") << heroNames[hero];
    EXPECT_FALSE(Active(Card(hero, "Select").c_str()));
    EXPECT_FALSE(Active(Card(hero, "Unselect").c_str()));
  }
  EXPECT_EQ(test.scene().Find(Card(marta))->GetComponent<Image>()->sprite, "hero_card_on_display");
  ASSERT_TRUE(test.Tap(Card(lin)));
  EXPECT_EQ(Display("HeroName"), "Lin");
  EXPECT_EQ(Display("StaminaAdd"), "+10%");
  EXPECT_EQ(test.scene().Find(Card(marta))->GetComponent<Image>()->sprite, "hero_card");
  // Putting a hero on display selects nothing.
  Hub().SetCash(100);
  // The new save starts with 100 and SetCash adds to it, so 200 means no bonus. Marta's +5 % would
  // have made it 205, Lin's +3 % 203.
  EXPECT_EQ(Live().cash, 200);
}

struct Earned {
  const char* name;
  int32_t state;
  // Cards held before the test earns one more, so a row with 3 reaches the four that owning takes.
  int32_t cards;
  int32_t stateAfter;
  const char* collect;  // the card's progress while not owned; nullptr once owned
};

class CardEarnedTest : public HeroCardsTest, public testing::WithParamInterface<Earned> {};

TEST_P(CardEarnedTest, CountsTowardsOwningAndLeavesAnOwnedHeroAsItIs) {
  const Earned& c = GetParam();
  StoredState(bram, c.state);
  // The key carries the hero's id, here 3 for Bram.
  ASSERT_TRUE(test.store().SetInt("TotalCard3iHave", c.cards));
  // A selection is stored in two places, the hero's state and the active id, and the two must
  // agree. At start a hero stored as selected goes back to owned when the id names another one.
  if (c.state == HeroCardManager::selected) {
    ASSERT_TRUE(test.store().SetInt("ActiveHeroId", bram));
  }
  StartWithShell();
  OpenPanel();
  Heroes().CardRewarded(bram);
  EXPECT_EQ(StateOf(bram), c.stateAfter);
  if (c.collect) {
    EXPECT_EQ(test.Label(Card(bram, "Collect")), c.collect);
    EXPECT_FALSE(Active(Card(bram, "Select").c_str()));
  } else {
    // An owned hero shows exactly one of the two buttons: Select while merely owned, Unselect
    // while selected.
    EXPECT_EQ(Active(Card(bram, "Select").c_str()), c.stateAfter == HeroCardManager::owned);
    EXPECT_EQ(Active(Card(bram, "Unselect").c_str()), c.stateAfter == HeroCardManager::selected);
  }
  // The bonus stays as it was: on only for the hero that was selected.
  Hub().SetCash(100);
  // Bram gives +10 %: the 100 at the start plus 110 is 210. A hero who has just become owned gives
  // nothing until selected, so the fourth card still ends at 200.
  EXPECT_EQ(Live().cash, c.stateAfter == HeroCardManager::selected ? 210 : 200);
}

using CaseNames::PrintTo;

INSTANTIATE_TEST_SUITE_P(Heroes, CardEarnedTest,
                         testing::Values(Earned{"FirstCard", 0, 0, 0, "1/4"}, Earned{"ThirdCard", 0, 2, 0, "3/4"},
                                         Earned{"FourthCardOwns", 0, 3, 1, nullptr},
                                         Earned{"ForAnOwnedHero", 1, 0, 1, nullptr},
                                         Earned{"ForTheSelectedHero", 2, 0, 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three heroes are needed to tell the cases apart: Marta is selected, Otto only on display, and
// Bram is selected next. Code that set the displayed hero back to owned would leave Marta selected
// and give Otto away for free.
TEST_F(HeroCardsTest, SelectingUnselectsTheHeroSelectedBeforeNotTheOneOnDisplay) {
  StoredState(marta, HeroCardManager::owned);
  StoredState(bram, HeroCardManager::owned);
  StartWithShell();
  OpenPanel();
  ASSERT_TRUE(test.Tap(Card(marta, "Select")));
  EXPECT_EQ(StateOf(marta), HeroCardManager::selected);
  EXPECT_EQ(ActiveHeroId(), marta);
  ASSERT_TRUE(test.Tap(Card(otto)));  // a hero not owned on display
  ASSERT_TRUE(test.Tap(Card(bram, "Select")));
  EXPECT_EQ(StateOf(marta), HeroCardManager::owned);
  EXPECT_EQ(StateOf(bram), HeroCardManager::selected);
  EXPECT_EQ(StateOf(otto), HeroCardManager::notOwned) << "the hero on display is not handed out";
  EXPECT_EQ(ActiveHeroId(), bram);
  EXPECT_EQ(SelectedCount(), 1);
  EXPECT_TRUE(Active(Card(marta, "Select").c_str()));
  EXPECT_TRUE(Active(Card(bram, "Unselect").c_str()));

  ASSERT_TRUE(test.Tap(Card(bram, "Unselect")));
  EXPECT_EQ(StateOf(bram), HeroCardManager::owned);
  EXPECT_EQ(ActiveHeroId(), -1);
  Hub().SetCash(100);
  EXPECT_EQ(Live().cash, 200) << "no bonus after the unselect";
}

TEST_F(HeroCardsTest, AHeroNotOwnedCannotBeSelected) {
  StartWithShell();
  // Called directly, because the card of a hero not owned shows no Select button to tap.
  Heroes().SelectCard("Otto", otto);
  EXPECT_EQ(StateOf(otto), HeroCardManager::notOwned);
  // Still the default: the refused selection wrote no id at all, not even -1.
  EXPECT_EQ(ActiveHeroId(), -99);
  Hub().SetCash(100);
  EXPECT_EQ(Live().cash, 200);
}

enum class Gain { Cash, Diamond, Stamina };

struct Bonus {
  const char* name;
  Gain gain;
  // Whole in every row, since the diamond and stamina cases cast it to an integer.
  double amount;
  double expected;
};

class HeroBonusTest : public HeroCardsTest, public testing::WithParamInterface<Bonus> {};

// Lin gives +3 % cash, +3 % diamonds and +10 % stamina at level 0.
TEST_P(HeroBonusTest, TheSelectedHeroRaisesEveryGainWhoeverIsOnDisplay) {
  const Bonus& c = GetParam();
  StoredState(lin, HeroCardManager::owned);
  // The balances start at zero, so the total checked afterwards is the raised gain itself.
  saved.cash = 0;
  saved.diamond = 0;
  StoredStamina(0);
  StartWithShell();
  OpenPanel();
  ASSERT_TRUE(test.Tap(Card(lin, "Select")));
  ASSERT_TRUE(test.Tap(Card(marta)));  // Marta on display: the bonus still follows Lin
  switch (c.gain) {
    case Gain::Cash:
      Hub().SetCash(c.amount);
      EXPECT_EQ(Live().cash, c.expected);
      break;
    case Gain::Diamond:
      Hub().SetDiamond(static_cast<int32_t>(c.amount));
      EXPECT_EQ(Live().diamond, c.expected);
      break;
    case Gain::Stamina:
      Stamina().SetStamina(static_cast<int32_t>(c.amount));
      EXPECT_EQ(Stamina().totalStamina, c.expected);
      break;
  }
}

// A raised gain is rounded up to a whole number: 1 becomes 1.03 and then 2, while 100 gives 103
// and must not slip to 104. Had the bonus followed Marta's +5 %, 100 cash would have given 105.
INSTANTIATE_TEST_SUITE_P(
    Heroes, HeroBonusTest,
    testing::Values(Bonus{"CashOfOneGoesUpToTwo", Gain::Cash, 1, 2},
                    Bonus{"CashOf101", Gain::Cash, 101, 105},  // 104.03 up to 105
                    Bonus{"CashOf100", Gain::Cash, 100, 103},
                    // Beyond 2^24 single precision would round the amount itself down.
                    Bonus{"CashBeyondSinglePrecision", Gain::Cash, 33554433, 34561066},
                    Bonus{"DiamondsOf100", Gain::Diamond, 100, 103}, Bonus{"DiamondsOf1", Gain::Diamond, 1, 2},
                    Bonus{"StaminaOf15", Gain::Stamina, 15, 17}),  // 16.5 up to 17
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroCardsTest, TheSelectionAndItsBonusOutliveARestart) {
  StoredState(lin, HeroCardManager::owned);
  saved.cash = 0;
  StartWithShell();
  OpenPanel();
  ASSERT_TRUE(test.Tap(Card(lin, "Select")));
  // The panel is closed first so that the next tap can reach the floor's buy button.
  ASSERT_TRUE(test.Tap(std::string(popup) + "/Close"));
  Hub().SetCash(100);           // 103 with Lin
  ASSERT_TRUE(test.Tap(buyCash));  // 50 for the floor; saved at once
  EXPECT_EQ(Live().cash, 53);

  Reload();
  EXPECT_EQ(Hub().kitchenController.size(), 1u);
  EXPECT_EQ(Live().cash, 53);
  EXPECT_EQ(test.Label(staminaLabel), "5/30");
  EXPECT_EQ(StateOf(lin), HeroCardManager::selected);
  EXPECT_EQ(ActiveHeroId(), lin);
  Hub().SetCash(100);
  // The 53 kept from before the restart plus another 103.
  EXPECT_EQ(Live().cash, 156) << "the bonus is on again after the restart";
  OpenPanel();
  EXPECT_TRUE(Active(Card(lin, "Unselect").c_str()));
}

// The progress is read once, at start: what the store holds afterwards plays no part in a gain, and
// every save writes the progress in memory back, adding no key the store did not hold.
TEST_F(HeroCardsTest, TheBonusReadsTheProgressLoadedAtStartAndEverySaveWritesItBack) {
  StoredState(lin, HeroCardManager::owned);
  saved.cash = 0;
  StartWithShell();
  OpenPanel();
  ASSERT_TRUE(test.Tap(Card(lin, "Select")));
  // These three writes make the store contradict memory. A gain that looked at the store would
  // come to 109 with the changed level, or to 100 with the selection gone.
  ASSERT_TRUE(test.store().SetInt("LinLevel", 4));  // +9 % if it were read
  ASSERT_TRUE(test.store().DeleteKey("LinState"));
  ASSERT_TRUE(test.store().SetInt("ActiveHeroId", -1));
  Hub().SetCash(100);
  EXPECT_EQ(Live().cash, 103) << "Lin at level 0, as loaded";

  // The save puts back the state deleted above and overwrites the -1, because memory still has Lin
  // selected.
  ASSERT_TRUE(DataManager::Instance().SaveDatabase());
  EXPECT_EQ(StateOf(lin), HeroCardManager::selected);
  EXPECT_EQ(ActiveHeroId(), lin);
  // These keys were absent at load and their values never changed, so the save must not create
  // them with defaults.
  for (const char* absent : {"MartaState", "TotalCard0iHave", "TotalCard4iHave"})
    EXPECT_FALSE(test.store().HasKey(absent)) << absent;
  EXPECT_EQ(test.store().GetInt("LinLevel", 0), 4) << "the level is read, never written";
}

struct StoredPick {
  const char* name;
  int32_t martaState;
  int32_t bramState;
  // May name a hero who is not selected, or none in the table; start must cope with both.
  int32_t activeHeroId;
  int32_t martaAfter;
  int32_t bramAfter;
  double cashAfter;  // after a gain of 100: Bram gives +10 %
};

class StoredSelectionTest : public HeroCardsTest, public testing::WithParamInterface<StoredPick> {};

TEST_P(StoredSelectionTest, AtStartOneHeroAtMostIsSelectedAndItsBonusIsOn) {
  const StoredPick& c = GetParam();
  StoredState(marta, c.martaState);
  StoredState(bram, c.bramState);
  ASSERT_TRUE(test.store().SetInt("ActiveHeroId", c.activeHeroId));
  saved.cash = 0;
  StartWithShell();
  // Checked before the test asks for any save, so the store has already been put right by the end
  // of the first frame.
  EXPECT_EQ(StateOf(marta), c.martaAfter);
  EXPECT_EQ(StateOf(bram), c.bramAfter);
  EXPECT_LE(SelectedCount(), 1);
  Hub().SetCash(100);
  EXPECT_EQ(Live().cash, c.cashAfter);
}

// The id alone selects nobody. In the second row it decides between two selected heroes and Marta
// drops to owned; in the third Bram is named but only owned, so he stays so and 100 stays 100. An
// id of 17 is ignored in the same way as -1.
INSTANTIATE_TEST_SUITE_P(Heroes, StoredSelectionTest,
                         testing::Values(StoredPick{"Restored", 1, 2, bram, 1, 2, 110},
                                         StoredPick{"TwoStoredAsSelected", 2, 2, bram, 1, 2, 110},
                                         StoredPick{"IdNamesAHeroNotSelected", 1, 1, bram, 1, 1, 100},
                                         StoredPick{"IdOutsideTheTable", 1, 1, 17, 1, 1, 100},
                                         StoredPick{"NoneSelected", 1, 1, -1, 1, 1, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
