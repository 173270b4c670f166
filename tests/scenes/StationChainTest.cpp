// The three stations played in turn from a new floor: a dish cooked, lifted and served reaches the
// wallet, and every label on the way shows where the value is.
#include <gtest/gtest.h>

#include "game/data/GameUtilities.h"
#include "tests/scenes/StationScene.h"

namespace {

using StationChainTest = StationScene;

TEST_F(StationChainTest, OneDishTravelsFromTheStoveToTheWallet) {
  AddFloor();
  Start();
  const double wallet = Live().cash;
  const double dish = Floor().kitchenProperties.transporterCapacity;
  ASSERT_LE(dish, Elevator().elevatorProperties.load);
  ASSERT_LE(dish, Restaurant().restaurantProperties.loadPerWaiter);
  const std::string dishText = GameUtilities::Currencies::Convert(dish);

  ASSERT_TRUE(test.Tap(floorTap));
  test.StepSeconds(10);
  EXPECT_EQ(test.Label("World/KitchenContent/KitchenFloor/CashText"), dishText);

  ASSERT_TRUE(test.Tap(elevatorTap));
  test.StepSeconds(10);
  EXPECT_EQ(test.Label("World/KitchenContent/KitchenFloor/CashText"), "0");
  EXPECT_EQ(test.Label("World/Elevator/CashText"), dishText);

  ASSERT_TRUE(test.Tap(restaurantTap));
  test.StepSeconds(10);
  EXPECT_EQ(test.Label("World/Elevator/CashText"), "0");
  EXPECT_EQ(Live().cash, wallet + dish);
  EXPECT_EQ(test.Label(walletLabel), GameUtilities::Currencies::Convert(wallet + dish));
}

}  // namespace
