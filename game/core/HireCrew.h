#pragma once
// HireCrew: where a hired unit goes, the avatar's retinue. The hiring asks for a free place before it takes the
// price, and hands the bought unit over after.
#include "game/core/HireKind.h"

namespace GGame {

class Hiring;

struct HireCrew {
  /// A place for one more hired unit.
  virtual bool HasRoom() const = 0;
  /// Makes the unit and hands it to the avatar; it carries `price` and gives it back through `hiring` when no
  /// opening used it.
  virtual void Join(HireKind kind, int price, Hiring& hiring) = 0;

protected:
  ~HireCrew() = default;
};

}  // namespace GGame
