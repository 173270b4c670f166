// The cash effects in the game scene: the object pool, the floating delivery label, the coin
// payout (whole amounts, side by side, settled before a save) and the chef's animations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "game/production/CoinItem.h"
#include "game/production/CoinItemPool.h"
#include "game/production/JumpCash.h"
#include "game/production/ObjectPool.h"
#include "game/production/RandomChef.h"
#include "scenes/Layout.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

class CashEffectsTest : public GameSceneTest {
 protected:
  CoinItemPool& Coins() { return *test.scene().Find(Paths::coinPool)->GetComponent<CoinItemPool>(); }
  GameObject& WalletLabel() { return *test.scene().Find(walletLabel); }
  double StoredCash() {
    const auto stored = Stored();
    return stored ? stored->cash : -1;
  }
};

using ObjectPoolTest = CashEffectsTest;
using JumpCashTest = CashEffectsTest;
using CoinPayoutTest = CashEffectsTest;
using RandomChefTest = CashEffectsTest;

TEST_F(ObjectPoolTest, ReusesCopiesFirstInFirstOutUnderTheTemplatesName) {
  Start();
  GameObject& a = ObjectPool::Spawn(coinTemplateName, {1, 2, 0});
  GameObject& b = ObjectPool::Spawn(coinTemplateName, {3, 4, 0});
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.name, coinTemplateName);
  ObjectPool::Despawn(a);
  ObjectPool::Despawn(b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(ObjectPool::Instance().Waiting(coinTemplateName), 2u);
  GameObject& first = ObjectPool::Spawn(coinTemplateName, {5, 6, 0});
  EXPECT_EQ(&first, &a);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FLOAT_EQ(a.position().x, 5);
  EXPECT_EQ(&ObjectPool::Spawn(coinTemplateName, {}), &b);
  // Warming up fills a new queue once and leaves an existing one alone.
  ObjectPool::Prespawn(jumpCashTemplateName, 3);
  ObjectPool::Prespawn(jumpCashTemplateName, 5);
  ObjectPool::Prespawn(coinTemplateName, 5);
  EXPECT_EQ(ObjectPool::Instance().Waiting(jumpCashTemplateName), 3u);
  EXPECT_EQ(ObjectPool::Instance().Waiting(coinTemplateName), 0u);
}

TEST_F(JumpCashTest, ShowsTheAmountAndGoesBackAfterItsClip) {
  const struct {
    float clip;
    int framesShown;  // frames after Init during which the label is still out
    } cases[] = {{0.0f, 0}, {0.05f, 3},
                // Sixty float frames of 1/60 s leave a sliver of a second: a 61st frame takes it.
                {1.0f, 61}};
  for (const auto& c : cases) {
    Start();
    GameObject& label = ObjectPool::Spawn(jumpCashTemplateName, {});
    JumpCash& jump = *label.GetComponent<JumpCash>();
    jump.anim = c.clip;
    jump.Init(1500);
    EXPECT_EQ(test.Label(jumpCashTemplateName), "1.5K");
    int shown = 0;
    while (label.activeSelf() && shown < 1000) {
      test.Step();
      ++shown;
    }
    EXPECT_EQ(shown, c.framesShown) << c.clip;
    EXPECT_EQ(ObjectPool::Instance().Waiting(jumpCashTemplateName), 1u);
  }
}

// The coins add up to the payout rounded to a whole number: every coin but the last carries the
// rounded share, the last the rest, and no coin carries more than is left.
TEST_F(CoinPayoutTest, PaysExactlyTheRoundedPayout) {
  const struct {
    double payout;
    int32_t coins;
    double paid;
    std::vector<double> shares;
  } cases[] = {
      {12, 5, 12, {2, 2, 2, 2, 4}},
      {10, 3, 10, {3, 3, 4}},
      {14, 5, 14, {3, 3, 3, 3, 2}},
      {7, 10, 7, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
      {12.5, 1, 12, {12}},
      {2.5e12 + 0.4, 4, 2.5e12, {6.25e11, 6.25e11, 6.25e11, 6.25e11}},
      {-50, 2, 0, {0, 0}},
  };
  saved.cash = 1000;
  for (const auto& c : cases) {
    Start();
    CoinItemPool& pool = Coins();
    pool.itemCount = c.coins;
    std::vector<double> shares;
    pool.Pool(WalletLabel(), c.payout);
    for (int frame = 0; frame < 600; ++frame) {
      test.Step();
      GameObject& coins = *test.scene().Find(Paths::coins);
      for (size_t i = shares.size(); i < coins.childCount(); ++i) shares.push_back(coins.GetChild(i).GetComponent<CoinItem>()->cash);
    }
    EXPECT_EQ(Live().cash, 1000 + c.paid) << c.payout;
    EXPECT_EQ(shares, c.shares) << c.payout;
    EXPECT_EQ(ObjectPool::Instance().Waiting(coinTemplateName), static_cast<size_t>(c.coins)) << c.payout;
  }
}

TEST_F(CoinPayoutTest, TwoPayoutsSideBySideBothPayInFull) {
  saved.cash = 0;
  Start();
  Coins().Pool(WalletLabel(), 1001);
  test.Step(2);
  Coins().Pool(WalletLabel(), 333);
  test.StepSeconds(10);
  EXPECT_EQ(Live().cash, 1334);
}

// Coins in flight and coins not yet launched pay at once whenever the state is written (the game
// pauses, quits, or makes its 30-second save), before it is written; nothing is paid twice afterwards.
TEST_F(CoinPayoutTest, WhatIsStillOwedIsPaidBeforeTheSave) {
  saved.cash = 500;
  enum class Save { Pause, Quit, Periodic };
  for (const Save save : {Save::Pause, Save::Periodic, Save::Quit}) {  // a quit ends the host: last
    SCOPED_TRACE(static_cast<int>(save));
    Start();
    // The periodic save falls due in the third of the frames below.
    if (save == Save::Periodic) test.StepSeconds(DataManager::autoSaveInterval - 2.5 * test.delta);
    const double before = StoredCash();
    Coins().Pool(WalletLabel(), 12345.6);
    test.Step(3);  // a few coins out, none arrived yet (unless the periodic save settled them)
    if (save != Save::Periodic) {
      ASSERT_LT(Live().cash, 500 + 12346);
    }
    if (save == Save::Quit) {
      test.Quit();
      EXPECT_EQ(StoredCash(), 500 + 12346);
      continue;
    }
    if (save == Save::Pause) test.Pause();
    EXPECT_NE(StoredCash(), before);
    EXPECT_EQ(StoredCash(), 500 + 12346);
    test.Resume();
    test.StepSeconds(10);
    EXPECT_EQ(Live().cash, 500 + 12346);
  }
}

// Every pool of the scene owes what it still has to pay, not only the top bar's.
TEST_F(CoinPayoutTest, EveryPoolSettlesBeforeTheSave) {
  saved.cash = 0;
  Start();
  GameObject& canvas = *test.scene().Find("Canvas");
  GameObject& coins = test.scene().CreateObject("OtherCoins", &canvas);
  CoinItemPool& other = test.scene().CreateObject("OtherPool", &canvas).AddComponent<CoinItemPool>();
  other.itemCount = 4;
  other.spawnDeltaTime = Coins().spawnDeltaTime;
  other.coinParent = &coins;
  other.coinTemplate = coinTemplateName;
  test.Step();  // the new pool starts
  Coins().Pool(WalletLabel(), 1000);
  other.Pool(WalletLabel(), 200);
  test.Step(2);
  ASSERT_LT(Live().cash, 1200);
  test.Pause();
  EXPECT_EQ(StoredCash(), 1200);
}

TEST_F(CoinPayoutTest, APoolOffScreenPaysAtOnce) {
  saved.cash = 100;
  Start();
  Coins().gameObject().SetActive(false);
  Coins().Pool(WalletLabel(), 12.6);
  EXPECT_EQ(Live().cash, 113);
  EXPECT_EQ(test.scene().Find(Paths::coins)->childCount(), 0u);
  test.Pause();
  EXPECT_EQ(StoredCash(), 113) << "paid once, not again by the settling";
}

TEST_F(RandomChefTest, NeverStartsWithTheFirstNameNorRepeatsOne) {
  Start();
  const SkeletonAnimation& figure = *test.scene().Find(Paths::restaurant / "Chef")->GetComponent<SkeletonAnimation>();
  // One sample in the middle of every period of the chef's change time.
  const int period = 60 * Layout::chefChangeTime;
  std::vector<std::string> played;
  test.Step(period / 2);
  for (int sample = 0; sample < 100; ++sample) {
    const auto* current = figure.GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->loop);
    played.push_back(current->animation);
    test.Step(period);
  }
  ASSERT_FALSE(played.empty());
  EXPECT_NE(played.front(), "Making_01");
  for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]);
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 4u);
}

// The one name is started once and left playing: a chef that started it again every period
// would bring it back over the marker put on the track after the first frame.
TEST_F(RandomChefTest, ASingleNameKeepsPlaying) {
  Start();
  GameObject& object = test.scene().CreateObject("LoneChef");
  SkeletonAnimation& figure = object.AddComponent<SkeletonAnimation>();
  RandomChef& chef = object.AddComponent<RandomChef>();
  chef.animations = {"Making_02"};
  chef.changeTime = 1;
  test.Step();
  ASSERT_NE(figure.GetCurrent(0), nullptr);
  EXPECT_EQ(figure.GetCurrent(0)->animation, "Making_02");
  EXPECT_TRUE(figure.GetCurrent(0)->loop);
  figure.SetAnimation(0, "Marker", false);
  test.StepSeconds(5);
  EXPECT_EQ(figure.GetCurrent(0)->animation, "Marker");
  chef.SetSpeed(3);
  EXPECT_EQ(figure.timeScale, 3.0f);
}

}  // namespace
