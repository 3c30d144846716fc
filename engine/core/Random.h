#pragma once
// Random: the one seedable generator game code draws from, so a seed replays a whole session.
#include <cstdint>

namespace eng {

class Random {
public:
  /// Reseeds the shared generator.
  static void InitState(uint64_t seed);
  /// Uniform in [0, 1], both ends included.
  static float value();
  /// Integer in [minInclusive, maxExclusive); returns min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace eng
