// The end of a frame-by-frame walk without stepping it: runs of equal steps along one axis in closed
// form, single steps elsewhere.
#include "engine/RoutineWalk.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/BitCast.h"

namespace {
float& Coordinate(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float Coordinate(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The one axis on which `a` and `b` differ; -1 when they differ on more than one (or hold a NaN).
int SoleAxis(Vector3 a, Vector3 b) {
  const bool same[3] = {a.x == b.x, a.y == b.y, a.z == b.z};
  if (same[1] && same[2]) return 0;
  if (same[0] && same[2]) return 1;
  if (same[0] && same[1]) return 2;
  return -1;
}

// How near the target a walk arrives without stepping there.
const double kSamePointDistance = std::sqrt(static_cast<double>(kSamePointSqrDistance));

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// 2^exponent as a double, for the exponents of floats.
double PowerOfTwo(int exponent) { return BitCast<double>(static_cast<uint64_t>(1023 + exponent) << 52); }

// The frame-by-frame walk itself: for walks off the axes.
std::optional<WalkEnd> StepByStep(Vector3 at, Vector3 target, float step) {
  for (int64_t frames = 0;; ++frames) {
    const Vector3 offset = target - at;
    const float sqrDistance = SqrMagnitude(offset);
    if (frames > 0 && sqrDistance < kSamePointSqrDistance) return WalkEnd{frames, at};
    const Vector3 next = MoveTowardsBy(at, target, offset, sqrDistance, step);
    if (SameBits(next, at)) return std::nullopt;  // the step is lost in the rounding: it never moves
    at = next;
  }
}

// A walk along one axis: the moving coordinate `s` heads for `u` by `step` a frame. Its squared
// distance is the one float product d * d of d = u - s (the other offsets are zeros), and as long as
// that product is a normal float its square root is exactly |d|, so the step's offset over its length
// is exactly ±1 and a step is the one float addition s ± step.
struct AxisWalk {
  float u;
  float step;
  float sqrStep;

  static float SqrDistance(float s, float u) { return (u - s) * (u - s); }
  // Whether the walk stops stepping at `s`: it has arrived (after its first frame), or the step
  // reaches the target and lands on it.
  bool Stops(float s) const {
    const float sqrDistance = SqrDistance(s, u);
    return sqrDistance < kSamePointSqrDistance || sqrDistance <= sqrStep;
  }

  // How many steps from `s` on are each the exact addition of the same `by`, a whole number of the
  // spacing of s's binade: those whose exact sum stays inside the binade, as long as the step is not
  // exactly half way between two multiples of the spacing (then the sum rounds by the last bit of s).
  struct Run {
    int64_t steps = 0;
    double by = 0.0;  // signed: toward u
  };
  Run RunFrom(float s) const {
    const uint32_t bits = BitCast<uint32_t>(s);
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    if (biased <= 1 || biased == 0xff) return {};  // zero and the smallest floats: spacing differs
    // In units of the spacing 2^(biased - 150): |s| is the whole number m in [2^23, 2^24), the step
    // is f; all the sums below are exact in double precision.
    const double m = static_cast<double>((bits & 0x7fffffu) | 0x800000u);
    const double f = static_cast<double>(step) * PowerOfTwo(150 - biased);
    if (!(f < 0x1p24)) return {};
    const double whole = static_cast<double>(static_cast<int64_t>(f));
    const double fraction = f - whole;
    if (fraction == 0.5) return {};
    const double b = whole + (fraction > 0.5 ? 1.0 : 0.0);
    if (b == 0.0) return {};
    // Step j (from m ± j b) stays inside while m + j b + f < 2^24 going away from zero, and while
    // m - j b - f >= 2^23 going toward it.
    int64_t n = 0;
    if ((u > s) == (s > 0.0f)) {
      const double room = 0x1p24 - m - f;
      if (room <= 0.0) return {};
      n = static_cast<int64_t>(room / b);
      while (static_cast<double>(n) * b < room) ++n;
      while (n > 0 && static_cast<double>(n - 1) * b >= room) --n;
    } else {
      const double room = m - f - 0x1p23;
      if (room < 0.0) return {};
      n = static_cast<int64_t>(room / b) + 1;
      while (static_cast<double>(n) * b <= room) ++n;
      while (n > 0 && static_cast<double>(n - 1) * b > room) --n;
    }
    const double spacing = PowerOfTwo(biased - 150);
    return {n, u > s ? b * spacing : -b * spacing};
  }

  // The first of the `run` steps from `s` after which the walk stops stepping; the last of them when
  // it stops after none. Up to the step that would pass u, the distance shrinks with every step, so
  // stopping holds from some step on: found from an estimate, corrected by exact checks.
  int64_t StopIn(float s, Run run) const {
    const auto at = [&](int64_t k) { return static_cast<float>(static_cast<double>(s) + static_cast<double>(k) * run.by); };
    const double toward = run.by > 0.0 ? 1.0 : -1.0;
    const auto passed = [&](int64_t k) { return (static_cast<double>(u) - static_cast<double>(at(k))) * toward < 0.0; };
    const double reach = step > kSamePointDistance ? step : kSamePointDistance;
    const double left = (static_cast<double>(u) - static_cast<double>(s)) * toward - reach;
    const double estimate = left / std::fabs(run.by) + 1.0;
    int64_t k = !(estimate > 1.0) ? 1 : estimate < static_cast<double>(run.steps) ? static_cast<int64_t>(estimate) : run.steps;
    while (k > 1 && passed(k)) --k;
    if (Stops(at(k))) {
      while (k > 1 && Stops(at(k - 1))) --k;
    } else {
      while (k < run.steps && !Stops(at(k))) ++k;
    }
    return k;
  }
};

// The walk along `axis`; `from` and `target` are finite.
std::optional<WalkEnd> WalkAlong(Vector3 from, Vector3 target, int axis, float step) {
  // The first step adds each other coordinate's offset (a signed zero) over the length times the step,
  // which settles it for good.
  Vector3 settled = from;
  for (int other = 0; other < 3; ++other)
    if (other != axis) Coordinate(settled, other) += (Coordinate(target, other) - Coordinate(from, other)) * 0.0f;
  const AxisWalk walk{Coordinate(target, axis), step, step * step};
  float s = Coordinate(from, axis);
  int64_t frames = 0;
  const auto standing = [&] {
    Vector3 at = frames > 0 ? settled : from;
    Coordinate(at, axis) = s;
    return at;
  };
  while (true) {
    const float sqrDistance = AxisWalk::SqrDistance(s, walk.u);
    if (frames > 0 && sqrDistance < kSamePointSqrDistance) return WalkEnd{frames, standing()};
    if (sqrDistance == 0.0f || sqrDistance <= walk.sqrStep) return WalkEnd{frames + 1, target};
    float next = 0.0f;
    if (std::isnormal(sqrDistance)) {
      // Every later square before the walk stops is at least the arrival threshold, a normal float too.
      const AxisWalk::Run run = walk.RunFrom(s);
      if (run.steps > 1) {
        const int64_t k = walk.StopIn(s, run);
        s = static_cast<float>(static_cast<double>(s) + static_cast<double>(k) * run.by);
        frames += k;
        continue;
      }
      next = s + (walk.u > s ? step : -step);
    } else {
      next = Coordinate(MoveTowards(standing(), target, step), axis);  // no exact root: the frame's own step
    }
    if (BitCast<uint32_t>(next) == BitCast<uint32_t>(s)) return std::nullopt;  // never moves
    s = next;
    ++frames;
  }
}
}  // namespace

std::optional<WalkEnd> PlanWalk(Vector3 from, Vector3 target, float step) {
  if (!(step > 0.0f)) return std::nullopt;  // stands still, or walks away
  const int axis = SoleAxis(from, target);
  if (axis < 0 || !Finite(from) || !Finite(target)) return StepByStep(from, target, step);
  return WalkAlong(from, target, axis, step);
}

namespace {
constexpr int kKnownBits = 8;  // 256 places: more than the distinct walks of a large tower
}  // namespace

WalkPlanner::WalkPlanner() : known(size_t{1} << kKnownBits) {}

std::optional<WalkEnd> WalkPlanner::Plan(Vector3 from, Vector3 target, float step) {
  uint32_t key[7];
  std::memcpy(key, &from, sizeof from);
  std::memcpy(key + 3, &target, sizeof target);
  std::memcpy(key + 6, &step, sizeof step);
  uint64_t hash = 0;
  for (const uint32_t word : key) hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
  Known& place = known[hash >> (64 - kKnownBits)];
  if (!place.filled || std::memcmp(place.key, key, sizeof key) != 0) {
    place.filled = true;
    std::memcpy(place.key, key, sizeof key);
    place.end = PlanWalk(from, target, step);
  }
  return place.end;
}
