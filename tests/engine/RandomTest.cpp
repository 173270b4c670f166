// The shared random source: reseeding repeats the draws, ranges hold, and a replacement takes over.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Draws(int count) {
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Shared().Range(0, 1000));
  return draws;
}

TEST(RandomTest, ReseedingRepeatsTheDrawsWithinTheirRange) {
  Random::Seed(42);
  const auto first = Draws(50);
  Random::Seed(42);
  EXPECT_EQ(Draws(50), first);
  for (int32_t draw : first) {
    EXPECT_GE(draw, 0);
    EXPECT_LT(draw, 1000);
  }
  EXPECT_EQ(Random::Shared().Range(5, 5), 5);  // an empty range gives its lower end
  EXPECT_EQ(Random::Shared().Range(0, 1), 0);
}

TEST(RandomTest, AnInstalledSourceTakesOverUntilRemoved) {
  struct Always7 final : RandomSource {
    int32_t Range(int32_t, int32_t) override { return 7; }
  } scripted;
  Random::SetShared(&scripted);
  EXPECT_EQ(Random::Shared().Range(0, 100), 7);
  Random::SetShared(nullptr);
  Random::Seed(1);
  EXPECT_NE(&Random::Shared(), &scripted);
}

}  // namespace
