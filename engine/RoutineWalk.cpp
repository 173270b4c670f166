// The end of a frame-by-frame walk without stepping it: jumps along one axis, single steps elsewhere.
#include "engine/RoutineWalk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
float& Coordinate(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The one axis on which `a` and `b` differ; -1 when they differ on more than one (or hold a NaN).
int SoleAxis(Vector3 a, Vector3 b) {
  const bool same[3] = {a.x == b.x, a.y == b.y, a.z == b.z};
  if (same[1] && same[2]) return 0;
  if (same[0] && same[2]) return 1;
  if (same[0] && same[1]) return 2;
  return -1;
}

// Steps that one coordinate `s` can take toward `u` all by the same float amount `by`, without ending
// the walk: its next `steps` steps are s + by, s + 2 by, ... exactly. `nearTarget` once the target is
// too close for a jump: the steps left are few and are made one by one.
struct Jump {
  int64_t steps = 0;
  double by = 0.0;
  bool nearTarget = false;
};

// 2^exponent as a double, for the exponents of floats.
double PowerOfTwo(int exponent) { return std::ldexp(1.0, exponent); }

// A step from s, alone on its axis, is the one float addition s ± step (the offset over its own length
// is exactly ±1). While s and every sum stay inside one binade, whose floats are the multiples of one
// spacing, each sum rounds to s plus the step rounded to that spacing. A step that is exactly half way
// between two multiples rounds by the last bit of s, so it is left to single steps, and so are the
// steps near a binade's edge and near the target (the last few, where the walk snaps or stops).
Jump Jumpable(float s, float u, float step) {
  uint32_t bits = 0;
  std::memcpy(&bits, &s, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xffu);
  if (biased <= 1 || biased == 0xff) return {};  // zero and the smallest floats: spacing differs
  const double low = PowerOfTwo(biased - 127);    // |s| in [low, 2 low)
  const double spacing = PowerOfTwo(biased - 127 - (FLT_MANT_DIG - 1));
  const double multiples = static_cast<double>(step) / spacing;
  const double whole = std::nearbyint(multiples);
  if (whole == 0.0 || std::fabs(multiples - whole) == 0.5) return {};
  const double by = whole * spacing;
  const double magnitude = std::fabs(static_cast<double>(s));
  const bool awayFromZero = (u > s) == (s > 0.0f);
  const double binadeRoom = awayFromZero ? 2.0 * low - magnitude - step : magnitude - step - low;
  const double targetRoom = std::fabs(static_cast<double>(u) - s) - 2.0 * static_cast<double>(step);
  // One step of margin on each bound absorbs the double rounding of the rooms.
  const double targetSteps = targetRoom / by - 1.0;
  if (!(targetSteps >= 1.0)) return {.nearTarget = true};
  const double steps = std::min(binadeRoom / by - 1.0, std::min(targetSteps, 1e15));
  if (!(steps >= 1.0)) return {};
  return {static_cast<int64_t>(steps), u > s ? by : -by};
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

std::optional<WalkEnd> PlanWalk(Vector3 from, Vector3 target, float step) {
  if (!(step > 0.0f)) return std::nullopt;  // stands still, or walks away
  const int axis = SoleAxis(from, target);
  Vector3 at = from;
  int64_t frames = 0;
  bool nearTarget = axis < 0;
  while (true) {
    const Vector3 offset = target - at;
    const float sqrDistance = SqrMagnitude(offset);
    if (frames > 0 && sqrDistance < kSamePointSqrDistance) return WalkEnd{frames, at};
    if (!nearTarget) {
      const Jump jump = Jumpable(Coordinate(at, axis), Coordinate(target, axis), step);
      nearTarget = jump.nearTarget;
      if (jump.steps > 0) {
        float& moving = Coordinate(at, axis);
        moving = static_cast<float>(static_cast<double>(moving) + static_cast<double>(jump.steps) * jump.by);
        // The other coordinates each add their offset (a signed zero) over the length times the step.
        for (int other = 0; other < 3; ++other)
          if (other != axis) Coordinate(at, other) += (Coordinate(target, other) - Coordinate(at, other)) * 0.0f;
        frames += jump.steps;
        continue;
      }
    }
    const Vector3 next = MoveTowardsBy(at, target, offset, sqrDistance, step);
    if (SameBits(next, at)) return std::nullopt;  // the step is lost in the rounding: it never moves
    at = next;
    ++frames;
  }
}
