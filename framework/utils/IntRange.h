#pragma once
// IntRange: a closed span of whole numbers.

namespace GGame {

struct IntRange {
  int Min = 0;
  int Max = 0;

  bool In(int v) const { return Min <= v && v <= Max; }
};

}  // namespace GGame
