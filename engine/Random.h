// The one shared uniform random source. Seedable for reproducible runs; tests may install a
// scripted source to enumerate every draw.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed = std::random_device{}()) : engine(seed) {}
  void Seed(uint64_t seed) { engine.seed(seed); }
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;

 private:
  std::mt19937_64 engine;
};

namespace Random {
// The source every caller draws from.
RandomSource& Shared();
// Replaces the shared source (not owned); nullptr restores the built-in seeded one.
void SetShared(RandomSource* source);
// Reseeds the built-in source.
void Seed(uint64_t seed);
}  // namespace Random
