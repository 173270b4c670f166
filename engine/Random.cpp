// The built-in shared random source and its replacement hook.
#include "engine/Random.h"

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
  // An empty range returns without a draw, so it leaves the engine's sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Both ends of the distribution are inclusive: Range(0, 6) draws 0 to 5.
  std::uniform_int_distribution<int64_t> distribution(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int32_t>(distribution(engine));
}

namespace {
SeededRandom& BuiltIn() {
  static SeededRandom source;
  return source;
}
RandomSource* installed = nullptr;
}  // namespace

namespace Random {
RandomSource& Shared() { return installed ? *installed : BuiltIn(); }
void SetShared(RandomSource* source) { installed = source; }
// An installed replacement keeps its own sequence.
void Seed(uint64_t seed) { BuiltIn().Seed(seed); }
}  // namespace Random
