// The planned end of a walk against the walk itself, stepped frame by frame in floats.
#include "engine/RoutineWalk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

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

}  // namespace
