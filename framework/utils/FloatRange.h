#pragma once
// FloatRange: a closed span of floats, written in content as "min-max".

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace GGame {

struct FloatRange {
  float Min = 0;
  float Max = 0;

  float Midlle() const { return (Min + Max) / 2; }
  float Distance() const { return Max - Min; }
  /// Where x lies between Min (0) and Max (1); not clamped.
  float Percent(float x) const { return (x - Min) / (Max - Min); }

  /// Reads "min-max" (the first two pieces between "-"), so negative bounds cannot be written.
  /// Nothing when either piece is not a number.
  static std::optional<FloatRange> Parse(std::string_view s);
};

/// Equality and hash of ranges by their lower bound, for keyed containers.
struct FloatRangeCompare {
  bool operator()(const FloatRange& a, const FloatRange& b) const { return std::fabs(a.Min - b.Min) < 0.0001f; }
  std::size_t operator()(const FloatRange& r) const { return std::hash<float>{}(r.Min); }
};

}  // namespace GGame
