#pragma once
// RandomTools: picks, weighted picks and shuffles from one shared generator of its own.
// The generator is made on first use, seeded with the millisecond part of the clock; InitState reseeds it
// (the game does so from --seed, tests from a fixed value). Main thread only; no locking.

#include "framework/utils/FloatRange.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace GGame {

class RandomTools {
public:
  RandomTools() = delete;

  static void InitState(std::uint32_t seed);

  /// Whole number in [minInclusive, maxInclusive]; min when max < min.
  static int RangeInclusive(int minInclusive, int maxInclusive);
  /// Index in [0, count - 1]; 0 when count <= 0.
  static int PickRandomIndex(int count) { return RangeInclusive(0, count - 1); }
  /// Uniform in [range.Min, range.Max].
  static float Random(const FloatRange& range);
  /// As Random, negated when a uniform draw in [0, 1] is at most 0.5.
  static float RandomSign(const FloatRange& range);

  /// A uniformly chosen element; values must not be empty.
  template <class T>
  static const T& PickRandomOne(const std::vector<T>& values) {
    return values[static_cast<std::size_t>(PickRandomIndex(static_cast<int>(values.size())))];
  }

  /// Element chosen with probability weight / total; zero weights are never chosen. values must not be empty.
  template <class T>
  static const T& PickRandomOne(const std::vector<T>& values, const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    const std::size_t index = WeightedIndex(weights, RangeInclusive(1, total));
    return values[std::min(index, values.size() - 1)];
  }

  /// The index that draw r (1 to the sum of the weights) selects: the first weight at least the rest of r.
  static std::size_t WeightedIndex(const std::vector<int>& weights, int r);

  /// Up to numValues distinct elements in random order; all of them when numValues >= the count.
  template <class T>
  static std::vector<T> PickRandom(const std::vector<T>& values, int numValues) {
    std::vector<std::size_t> indices(values.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    const std::size_t n = numValues < 0 ? 0 : std::min(values.size(), static_cast<std::size_t>(numValues));
    std::vector<T> picked;
    picked.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const int last = static_cast<int>(values.size()) - 1;
      std::swap(indices[i], indices[static_cast<std::size_t>(RangeInclusive(static_cast<int>(i), last))]);
      picked.push_back(values[indices[i]]);
    }
    return picked;
  }

  /// Fisher-Yates from the end.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n > 1; --n) {
      const auto k = static_cast<std::size_t>(RangeInclusive(0, static_cast<int>(n) - 1));
      std::swap(list[k], list[n - 1]);
    }
  }
};

}  // namespace GGame
