/*
 * Draws share one generator, so after a given seed the order of calls decides the results. Empty
 * or reversed ranges are answered before a distribution is built, and such a call uses up no draw.
 */
#include "framework/utils/RandomTools.h"

#include <chrono>
#include <random>

namespace GGame {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator([] {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
  }());
  return generator;
}
}  // namespace

void RandomTools::InitState(std::uint32_t seed) { Generator().seed(seed); }

int RandomTools::RangeInclusive(int minInclusive, int maxInclusive) {
  if (maxInclusive < minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(Generator());
}

float RandomTools::Random(const FloatRange& range) {
  if (range.Max <= range.Min) return range.Min;
  return std::uniform_real_distribution<float>(range.Min, range.Max)(Generator());
}

float RandomTools::RandomSign(const FloatRange& range) {
  const float value = Random(range);
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()) <= 0.5f ? -value : value;
}

std::size_t RandomTools::WeightedIndex(const std::vector<int>& weights, int r) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 2, 0, 3 and r = 3, the first weight is too small and leaves 1, the zero is
    // passed over and index 2 is chosen; r = 1 or 2 gives index 0.
    if (weights[i] >= r) return i;
    r -= weights[i];
  }
  // Reached when r exceeds the sum of the weights or the list is empty.
  return 0;
}

}  // namespace GGame
