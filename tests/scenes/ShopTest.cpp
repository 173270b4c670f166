// The diamond shop as the player meets it: the price boundary of every kind of offer, instant cash
// worth the idle income at the moment the panel opens, boost items merging in the inventory, a
// cancelled dialog, a confirmation that checks the wallet again, two purchases in one frame, and what
// lands in the store with each purchase (the instant cash too, before its coins arrive).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/data/GameUtilities.h"
#include "game/shell/Notification.h"
#include "game/shop/ShopManager.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "tests/scenes/GrowthSceneTest.h"

namespace {

// Plays the shop through its own buttons and checks the outcome on screen, in the live save and in
// the store. A test fills the save, starts the shell and opens the panel, then taps an offer and
// answers the dialog before a frame runs. Expected prices and amounts are computed from the
// shipped tables, so a changed price moves both sides of a comparison. The fixture's helpers must
// run in that order, because the wallet is set in the save that the start uses.
constexpr ScenePath shopButton = Paths::shopButton;
constexpr ScenePath shopPanel = Paths::shop;
const std::string shopClose = Paths::shop / PanelParts::frameClose;
const std::string confirmCancel = Paths::confirmCancel;
// Without an index on purpose: tests append "[0]" or "[1]" to tell rows of the same name apart.
const std::string inventoryRow = Paths::items / "List/Content/InventoryItem";

// The index counts from 0, like the product tables. Offer("CashSection", 1, "Buy/Price") ends in
// "CashSection/Offer1/Buy/Price".
std::string Offer(const char* section, int index, const std::string& part) {
  return std::string(Paths::shop / "List/Offers/") + section + "/Offer" + std::to_string(index) + "/" + part;
}
std::string Coin(int index, const std::string& part = "Buy") { return Offer("CashSection", index, part); }
std::string Boost(int index, const std::string& part = "Buy") { return Offer("BoostsSection", index, part); }

class ShopTest : public GrowthSceneTest {
 protected:
  const ShopTable& Table() const { return Shipped().shop; }
  // The worth of one unit of instant cash while idle income is zero. With income, the unit is
  // idleCash times instantCoinTime instead, so expectations built on this hold only after a start
  // without income.
  double Unit() const { return Shipped().general.baseInstantCoin; }

  // A player with `diamonds` and no idle income, the shop opened.
  void StartWith(int32_t diamonds) {
    saved.diamond = diamonds;
    // Zero income pins the unit to the base amount, which is what Unit() returns.
    saved.Current().idleCash = 0;
    StartWithShell();
    Open();
  }
  void Open() {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so later
    // failures in the same test may just follow from this one.
    ASSERT_TRUE(test.Tap(shopButton));
    test.Step();
  }
  // Amounts are worked out when the panel opens, so a change of income needs this round trip
  // before the labels show it.
  void Reopen() {
    ASSERT_TRUE(test.Tap(shopClose));
    test.Step();
    Open();
  }
  // Taps an offer's button and confirms in the dialog.
  void Buy(const std::string& button) {
    ASSERT_TRUE(test.Tap(button));
    ASSERT_TRUE(test.Tap(confirmApply));
    // The frame matters: a second purchase within the same frame is ignored, so without this step
    // two calls in a row would buy once.
    test.Step();
  }
  // Searches the voices of the one shared sound source by clip name, so a sound is found even when
  // another started after it.
  bool Played(const char* sound) {
    const auto& voices = test.scene().Find("SoundManager/Sound")->GetComponent<AudioSource>()->voices();
    return std::any_of(voices.begin(), voices.end(), [sound](const auto& voice) { return voice.clip->name == sound; });
  }
  // Counts inventory entries, not units. Two of the same boost are one entry with itemCount 2, so
  // tests that care about quantity must read itemCount too.
  size_t HeldItems() { return Live().item.size(); }
};

TEST_F(ShopTest, TheBarButtonOpensThePanelWithEveryOffer) {
  StartWith(0);
  EXPECT_TRUE(Active(shopPanel));
  EXPECT_TRUE(Played("Popup"));
  EXPECT_EQ(test.Label(Paths::shop / "List/Offers/CashSection/Title"), "Cash");
  EXPECT_EQ(test.Label(Paths::shop / "List/Offers/BoostsSection/Title"), "Boosts");
  for (size_t i = 0; i < Table().coinProduct.size(); ++i) {
    const int n = static_cast<int>(i);
    EXPECT_EQ(test.Label(Coin(n, "Buy/Price")), std::to_string(Table().coinProduct[i].price));
    EXPECT_EQ(test.Label(Coin(n, "Value")), GameUtilities::Currencies::Convert(Unit() * Table().coinProduct[i].value));
  }
  for (size_t i = 0; i < Table().boostProduct.size(); ++i) {
    const int n = static_cast<int>(i);
    EXPECT_EQ(test.Label(Boost(n, "Buy/Price")), std::to_string(Table().boostProduct[i].price));
    // A boost's value label shows how long it lasts, not how strong it is.
    EXPECT_EQ(test.Label(Boost(n, "Value")), "+" + GameUtilities::DateTime::Convert(Table().boostProduct[i].time));
  }
  EXPECT_EQ(test.Label(Paths::shop / "Diamond"), "0");
  ASSERT_TRUE(test.Tap(shopClose));
  EXPECT_FALSE(Active(shopPanel));
}

TEST_F(ShopTest, ExactlyThePriceBuysAndOneDiamondLessIsRefusedWithNothingChanged) {
  struct Case {
    const char* what;
    std::string button;
    int32_t price;
    int32_t missing;  // diamonds short of the price
    double cashGiven;
    size_t itemsGiven;
  };
  const CoinProduct& cash = Table().coinProduct[1];
  const BoostProduct& boost = Table().boostProduct[2];
  const Case cases[] = {
      {"instant cash, exact", Coin(1), cash.price, 0, Unit() * cash.value, 0},
      {"instant cash, one short", Coin(1), cash.price, 1, 0, 0},
      {"boost item, exact", Boost(2), boost.price, 0, 0, 1},
      {"boost item, one short", Boost(2), boost.price, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, and a purchase leaves an empty wallet and perhaps an item
    // behind, so each case begins from a new save.
    NewSave();
    StartWith(c.price - c.missing);
    const double before = Live().cash;
    ASSERT_TRUE(test.Tap(c.button));
    if (c.missing > 0) {
      // The refusal comes at the tap on the offer, before any dialog.
      EXPECT_EQ(test.Label(noticeText), ShopManager::notEnoughDiamond);
      EXPECT_TRUE(NotificationPlayed());
      EXPECT_FALSE(Active(confirmApply)) << "no confirmation for what the wallet cannot pay";
    } else {
      ASSERT_TRUE(test.Tap(confirmApply));
      EXPECT_TRUE(Played("Purchased"));
    }
    test.Step();
    EXPECT_EQ(Live().diamond, c.missing > 0 ? c.price - c.missing : 0);
    // The payout must be in the live save one frame after the confirmation, not when the coins
    // land. The doubles are compared exactly, so it has to be added as this same single product.
    EXPECT_EQ(Live().cash, before + c.cashGiven);
    EXPECT_EQ(HeldItems(), c.itemsGiven);
  }
}

TEST_F(ShopTest, TheConfirmationTextsNameThePrice) {
  // The wallet must cover both offers, or a tap would bring the notice instead of the dialog.
  StartWith(1000);
  ASSERT_TRUE(test.Tap(Coin(0)));
  EXPECT_EQ(test.Label(confirmText), "Do you want to buy this item or <color=#1A5276FF>" +
                                         std::to_string(Table().coinProduct[0].price) + "</color> diamond ?");
  ASSERT_TRUE(test.Tap(confirmCancel));
  ASSERT_TRUE(test.Tap(Boost(0)));
  EXPECT_EQ(test.Label(confirmText), "Do you want to buy this item for <color=#1A5276FF>" +
                                         std::to_string(Table().boostProduct[0].price) + "</color> diamond ?");
}

TEST_F(ShopTest, InstantCashWithoutIdleIncomeIsTheBaseAmountPaidOnceAndSavedBeforeTheCoinsArrive) {
  StartWith(1000);
  const CoinProduct& offer = Table().coinProduct[2];
  const double cash = Live().cash;
  Buy(Coin(2));
  const double bought = Unit() * offer.value;
  // In the store at once, with the diamonds: a crash now loses neither.
  const std::unique_ptr<Database> stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->cash, cash + bought);
  EXPECT_EQ(stored->diamond, 1000 - offer.price);
  ASSERT_TRUE(test.scene().Find(Paths::coins)->childCount() > 0) << "the coins show the payout";
  // The coins arrive and a pause settles whatever is still flying: nothing is paid a second time.
  test.StepSeconds(5);
  test.Pause();
  EXPECT_EQ(Live().cash, cash + bought);
  EXPECT_EQ(Live().diamond, 1000 - offer.price);
}

TEST_F(ShopTest, TheInstantCashAmountFollowsTheIdleIncomeOnlyWhenThePanelOpensAgain) {
  StartWith(1000);
  const std::string label = Coin(0, "Value");
  // The offer's value factor is left out here, so this relies on the first cash offer being worth
  // one unit.
  EXPECT_EQ(test.Label(label), GameUtilities::Currencies::Convert(Unit()));
  Live().Current().idleCash = 10;
  const double unit = 10.0 * Shipped().general.instantCoinTime;
  // Guards the test itself: if both units were equal, the checks below could not tell an old
  // amount from a new one.
  ASSERT_NE(unit, Unit());
  test.Step();
  EXPECT_EQ(test.Label(label), GameUtilities::Currencies::Convert(Unit())) << "the open panel keeps its amount";
  Reopen();
  EXPECT_EQ(test.Label(label), GameUtilities::Currencies::Convert(unit));
  // What is paid is the unit at the moment of the purchase.
  const double cash = Live().cash;
  Buy(Coin(0));
  EXPECT_EQ(Live().cash, cash + unit * Table().coinProduct[0].value);
}

TEST_F(ShopTest, TheSameBoostBoughtTwiceIsOneInventoryRowWithTwoLeft) {
  const BoostProduct& offer = Table().boostProduct[0];
  // Exactly two purchases' worth, so the zero balance below proves that both were charged.
  StartWith(2 * offer.price);
  Buy(Boost(0));
  Buy(Boost(0));
  EXPECT_EQ(Live().diamond, 0);
  ASSERT_EQ(HeldItems(), 1u);
  EXPECT_EQ(Live().item[0]->effective, offer.value);
  EXPECT_EQ(Live().item[0]->duration, offer.time);
  EXPECT_EQ(test.Label(std::string(inventoryRow) + "[0]/Count"), "Left: 2");
  EXPECT_EQ(test.scene().Find(std::string(inventoryRow) + "[1]"), nullptr);
  const std::unique_ptr<Database> stored = Stored();
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->item.size(), 1u);
  EXPECT_EQ(stored->item[0]->itemCount, 2);
  EXPECT_EQ(stored->diamond, 0);
}

TEST_F(ShopTest, CancellingChangesNothing) {
  StartWith(1000);
  const double cash = Live().cash;
  for (const std::string& button : {Coin(0), Boost(0)}) {
    ASSERT_TRUE(test.Tap(button));
    ASSERT_TRUE(test.Tap(confirmCancel));
    // Leaves time for a delayed effect, such as flying coins, to show up before the checks.
    test.StepSeconds(2);
  }
  EXPECT_EQ(Live().diamond, 1000);
  EXPECT_EQ(Live().cash, cash);
  EXPECT_EQ(HeldItems(), 0u);
  EXPECT_FALSE(Played("Purchased"));
}

TEST_F(ShopTest, WithConfirmationsTurnedOffATapBuysAtOnceAndStillChecksTheWallet) {
  // Written before the start, so the setting is already in the store when the scene comes up.
  ASSERT_TRUE(test.store().SetString("Settings.ConfirmDiamonds", "Off"));
  const BoostProduct& offer = Table().boostProduct[0];
  StartWith(offer.price);
  ASSERT_TRUE(test.Tap(Boost(0)));
  test.Step();
  EXPECT_FALSE(Active(Paths::confirm)) << "no dialog";
  EXPECT_EQ(Live().diamond, 0);
  EXPECT_EQ(HeldItems(), 1u);
  ASSERT_TRUE(test.Tap(Boost(0)));
  test.Step();
  EXPECT_EQ(HeldItems(), 1u);
  // The row count alone would miss a second purchase, since it would merge into the same entry.
  EXPECT_EQ(Live().item[0]->itemCount, 1) << "no diamonds left, nothing more bought";
  EXPECT_EQ(test.Label(noticeText), "Not Enough Diamond");
}

TEST_F(ShopTest, AConfirmationChecksTheWalletAgainWhenItRuns) {
  const int32_t price = Table().boostProduct[0].price;
  StartWith(price);
  ASSERT_TRUE(test.Tap(Boost(0)));  // the first confirmation: the wallet covers it
  // Before it is answered, the diamonds go elsewhere (another dialog's purchase).
  Hub().SetDiamond(-1);
  ASSERT_TRUE(test.Tap(confirmApply));  // the first one, still open, checks again
  test.Step();
  // SetDiamond takes a change, not a new total: -1 left the wallet one diamond short of the price,
  // and the refused purchase took nothing more.
  EXPECT_EQ(Live().diamond, price - 1);
  EXPECT_EQ(HeldItems(), 0u);
  EXPECT_EQ(test.Label(noticeText), ShopManager::notEnoughDiamond);
  EXPECT_FALSE(Played("Purchased"));
}

TEST_F(ShopTest, TwoPurchasesInOneFrameBuyOnce) {
  const int32_t price = Table().boostProduct[0].price;
  // Ten times the price, so a lack of diamonds cannot be what stops the extra purchases.
  StartWith(10 * price);
  ASSERT_TRUE(test.Tap(Boost(0)));
  ASSERT_TRUE(test.Tap(confirmApply));
  ASSERT_TRUE(test.Tap(Boost(0)));
  ASSERT_TRUE(test.Tap(confirmApply));
  Notification::instance->Apply();  // a third press reaches the dialog in the same frame
  test.Step();
  // One charge for three confirmations: 10 prices less 1 leaves 9.
  EXPECT_EQ(Live().diamond, 9 * price);
  ASSERT_EQ(HeldItems(), 1u);
  EXPECT_EQ(Live().item[0]->itemCount, 1);
  // The next frame buys again.
  Buy(Boost(0));
  EXPECT_EQ(Live().diamond, 8 * price);
  EXPECT_EQ(Live().item[0]->itemCount, 2);
}

}  // namespace
