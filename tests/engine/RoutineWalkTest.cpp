// The planned end of a walk against the walk itself, stepped frame by frame in floats.
#include "engine/RoutineWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The frame-by-frame walk: a step in the first frame, then each frame looks and steps. Gives up after
// `limit` frames (none: it never arrives).
std::optional<WalkEnd> WalkByFrames(Vector3 from, Vector3 target, float step, int64_t limit = 1'000'000) {
  Vector3 at = MoveTowards(from, target, step);
  for (int64_t frame = 1; frame <= limit; ++frame) {
    if (at == target) return WalkEnd{frame, at};
    at = MoveTowards(at, target, step);
  }
  return std::nullopt;
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameEnd(Vector3 from, Vector3 target, float step) {
  const std::optional<WalkEnd> walked = WalkByFrames(from, target, step);
  const std::optional<WalkEnd> planned = PlanWalk(from, target, step);
  ASSERT_EQ(planned.has_value(), walked.has_value());
  if (!walked) return;
  EXPECT_EQ(planned->frames, walked->frames);
  EXPECT_TRUE(SameBits(planned->position, walked->position))
      << planned->position.x << " " << planned->position.y << " against " << walked->position.x << " "
      << walked->position.y;
}

TEST(RoutineWalkTest, EndsInTheFrameAndOnTheBitsOfTheFrameByFrameWalk) {
  struct Case {
    const char* name;
    Vector3 from;
    Vector3 target;
    float step;
  };
  const Case cases[] = {
      {"many steps to the right", {0.0f, 0.0f, 0.0f}, {3.7f, 0.0f, 0.0f}, 1.5f / 60.0f},
      {"many steps to the left, across zero", {2.9f, -1.25f, 0.0f}, {-3.1f, -1.25f, 0.0f}, 0.0371f},
      {"from a negative zero height", {0.5f, -0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, 0.01f},
      {"downwards", {1.0f, 40.0f, 0.0f}, {1.0f, -3.0f, 0.0f}, 0.173f},
      {"a step of half a spacing", {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.5f + 0x1p-24f},
      {"a step longer than the way", {0.0f, 0.0f, 0.0f}, {0.01f, 0.0f, 0.0f}, 5.0f / 60.0f},
      {"a short last step", {0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.1f},
      {"diagonal", {1.0f, -2.0f, 0.0f}, {-0.35f, 0.4f, 0.0f}, 2.25f / 60.0f},
      {"a height one spacing apart", {3.0f, 1.0f, 0.0f}, {-2.0f, std::nextafter(1.0f, 2.0f), 0.0f}, 0.02f},
      {"a step lost in the rounding", {1e7f, 0.0f, 0.0f}, {2e7f, 0.0f, 0.0f}, 0.25f},
      {"no step", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},
      {"onto a power of two", {0.3f, 2.0f, 0.0f}, {4.0f, 2.0f, 0.0f}, 0.0625f},
      {"from a power of two toward zero", {0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 0.001f}, 0.0173f},
      {"away from zero below it", {-0.75f, 3.0f, 1.0f}, {-9.5f, 3.0f, 1.0f}, 0.0409f},
      {"steps shorter than the arrival distance", {1.0f, 0.0f, 0.0f}, {1.001f, 0.0f, 0.0f}, 3e-6f},
      {"a step of exactly one spacing", {1.0f, 0.0f, 0.0f}, {1.0625f, 0.0f, 0.0f}, 0x1p-23f},
      {"heights of opposite zeros", {-0.0f, 0.5f, 0.0f}, {0.0f, -2.0f, -0.0f}, 0.05f},
      {"a height of a negative zero to keep", {0.0f, 0.5f, -0.0f}, {-0.0f, 3.0f, -0.0f}, 0.05f},
      {"a tiny way", {5.0f, 0.0f, 0.0f}, {std::nextafter(5.0f, 6.0f), 0.0f, 0.0f}, 1e-3f},
      {"a last step of exactly the step", {1.0f, 0.0f, 0.0f}, {1.5f, -0.0f, 0.0f}, 0.0625f},
      {"coordinates too small to square", {1e-20f, 0.0f, 0.0f}, {1.1e-20f, 0.0f, 0.0f}, 9e-22f},
      {"far from the origin", {1000.0f, 37.0f, 0.0f}, {1000.0f, 812.5f, 0.0f}, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameEnd(c.from, c.target, c.step);
  }
}

TEST(RoutineWalkTest, AgreesWithTheFrameByFrameWalkOnManyAxisWalks) {
  std::mt19937 random(23);
  std::uniform_real_distribution<float> place(-6.0f, 6.0f);
  std::uniform_real_distribution<float> speed(0.2f, 6.0f);
  const float deltas[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.02f, 1.0f / 144.0f};
  for (int i = 0; i < 4000; ++i) {
    const float height = i % 3 == 0 ? 0.0f : place(random);
    const Vector3 from{place(random), height, 0.0f};
    Vector3 target = from;
    (i % 2 == 0 ? target.x : target.y) = place(random);
    if (from == target) continue;
    const float step = deltas[i % 4] * speed(random);
    SCOPED_TRACE(testing::Message() << "walk " << i);
    ExpectSameEnd(from, target, step);
    if (HasFailure()) return;
  }
}

// A walk along one axis steps by one float addition because the square root of the float square of a
// normal float is the float itself; both parities of the exponent are covered by [1, 4).
TEST(RoutineWalkTest, TheRootOfAFloatSquareIsTheFloat) {
  int64_t wrong = 0;
  for (float x = 1.0f; x < 4.0f; x = std::nextafter(x, 4.0f))
    if (std::sqrt(x * x) != x) ++wrong;
  EXPECT_EQ(wrong, 0);
}

// Walks of every scale along each axis, from and to the edges of binades, across zero, with steps
// from far below the arrival distance to past the whole way, and steps of exactly half a spacing.
TEST(RoutineWalkTest, AgreesWithTheFrameByFrameWalkOnWalksOfEveryScale) {
  std::mt19937 random(41);
  std::uniform_real_distribution<float> exponent(-4.0f, 4.0f);
  std::uniform_int_distribution<int> pick(0, 11);
  const auto coordinate = [&] {
    const float magnitude = std::pow(10.0f, exponent(random));
    switch (pick(random)) {
      case 0: return std::exp2(std::round(std::log2(magnitude)));  // a binade's edge
      case 1: return 0.0f;
      case 2: return -0.0f;
      default: return pick(random) % 2 == 0 ? magnitude : -magnitude;
    }
  };
  int compared = 0;
  for (int i = 0; compared < 3000; ++i) {
    const int axis = i % 3;
    Vector3 from{coordinate(), coordinate(), coordinate()};
    Vector3 target = from;
    float& moving = axis == 0 ? target.x : axis == 1 ? target.y : target.z;
    moving = coordinate();
    if (i % 5 == 0) {  // the other coordinates as the other zero
      for (float* other : {&target.x, &target.y, &target.z})
        if (other != &moving && *other == 0.0f) *other = -*other;
    }
    if (from == target) continue;
    const float way = std::sqrt(SqrMagnitude(target - from));
    float step = way / std::pow(10.0f, std::uniform_real_distribution<float>(-0.5f, 4.5f)(random));
    if (i % 7 == 0) {  // half a spacing of the start, plus a multiple of it
      const float start = axis == 0 ? from.x : axis == 1 ? from.y : from.z;
      const float spacing = std::nextafter(std::fabs(start), INFINITY) - std::fabs(start);
      step = spacing * (std::round(step / spacing) + 0.5f);
    }
    SCOPED_TRACE(testing::Message() << "walk " << i << " step " << step);
    ExpectSameEnd(from, target, step);
    if (HasFailure()) return;
    ++compared;
  }
}

// Walks drawn again and again from a pool larger than the planner's memory, among them walks that
// differ only in the step, and pairs whose targets differ only in the sign of a zero (whose plans end
// on different bits).
TEST(RoutineWalkTest, APlannerGivesThePlanOfPlanWalkForWalksItHasSeenAndNot) {
  struct Walk {
    Vector3 from;
    Vector3 target;
    float step;
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-6.0f, 6.0f);
  std::uniform_real_distribution<float> speed(0.2f, 6.0f);
  std::vector<Walk> pool;
  while (pool.size() < 1200) {
    const Vector3 from{place(random), 0.0f, 0.0f};
    const Walk walk{from, {place(random), -0.0f, 0.0f}, speed(random) / 60.0f};
    pool.push_back(walk);
    pool.push_back({walk.from, {walk.target.x, 0.0f, 0.0f}, walk.step});
    pool.push_back({walk.from, walk.target, walk.step * 1.5f});
  }
  WalkPlanner planner;
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  int differentTwins = 0;
  for (int i = 0; i < 20000; ++i) {
    const Walk& walk = pool[i < 1200 ? static_cast<size_t>(i) : pick(random)];
    const std::optional<WalkEnd> planned = planner.Plan(walk.from, walk.target, walk.step);
    const std::optional<WalkEnd> expected = PlanWalk(walk.from, walk.target, walk.step);
    ASSERT_EQ(planned.has_value(), expected.has_value()) << "walk " << i;
    if (!expected) continue;
    ASSERT_EQ(planned->frames, expected->frames) << "walk " << i;
    ASSERT_TRUE(SameBits(planned->position, expected->position)) << "walk " << i;
    if (i < 1200 && i % 3 == 1 && !SameBits(planned->position, planner.Plan(pool[i - 1].from, pool[i - 1].target, pool[i - 1].step)->position))
      ++differentTwins;
  }
  EXPECT_GT(differentTwins, 0);  // the pairs do test the sign of the zero
}

}  // namespace
