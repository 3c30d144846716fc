#pragma once
// IslandOpenings: the islands' openings as the game keeps them. It answers which openings are open, which are
// offered (every flag an opening requires is set) and whether an island's way on is open, and it is the one path
// every opening completes through: a stop, a dorm or a room (Complete) and a port part (CompletePortPart).
//
// Complete stores the opening's flag, adds what was paid to its island's hire count and takes the units' prices off
// the banked balance, raises the island's progress counter, all in one store transaction, and traces the opening.
// After either completion `changed` tells the islands, which open their ways and port walls as their rules say.
// The game owns one for the session; the composition hands it to what it builds.
#include "framework/Delegate.h"
#include "game/core/Progression.h"

namespace GGame {

class IslandOpenings {
public:
  /// What the units paid into an opening come to.
  struct Payment {
    int hires = 0;  ///< units spent: the opening's need when its zone started
    int price = 0;  ///< what they were bought for
  };

  IslandOpenings() = default;
  IslandOpenings(const IslandOpenings&) = delete;
  IslandOpenings& operator=(const IslandOpenings&) = delete;

  /// Whether that opening is open; false when the content has no such opening.
  static bool IsOpen(OpeningKind kind, int slot);
  /// Whether every flag it requires is set; false when the content has no such opening.
  static bool IsOffered(OpeningKind kind, int slot);
  /// Whether island n's counted openings have reached its way's threshold.
  static bool WayOpen(int island);
  /// The island an opening stands on; 0 when the content has no such opening.
  static int IslandOf(OpeningKind kind, int slot);
  /// The flags an opening's state depends on (its own and those it requires); empty for an unknown opening.
  static std::vector<BoolAttrValue*> FlagsOf(OpeningKind kind, int slot);

  /// Opens it for good (see the header comment); false, and nothing done, when it is open already or the content
  /// has no such opening.
  bool Complete(OpeningKind kind, int slot, Payment paid);
  /// A port part on island `island` (it crosses to the next one) is paid and finished.
  void CompletePortPart(int island, int part);

  /// Raised after each completion with the island it happened on.
  Delegate<int> changed;
};

}  // namespace GGame
