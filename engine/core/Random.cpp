/*
 * Draws numbers from one 64-bit Mersenne Twister that the current engine holds, so the seed and
 * the order of calls together decide each result.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"
#include "engine/core/RandomState.h"

namespace eng {

namespace {
std::mt19937_64& Generator() { return Engine::Current().random->generator; }
}  // namespace

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  uint64_t bits = Generator()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range takes no draw, so the sequence stays where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace eng
