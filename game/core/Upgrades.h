#pragma once
// Upgrades: the upgrade board's state. Each island has its own level of each kind the content sells (UpgradeRules),
// stored under LevelKey; a purchase pays the next level's price from the island's spendable and banked balances
// (the price is final, so a restart does not hand it back) and raises the level in the same store transaction, so
// a kill leaves both halves or neither. Levels are read from the store on every call, so a wiped store reads as no
// upgrades at once. Level 0 is the game without upgrades: every Percent is 100.
//
// An island's board sells only once the island earns (an open stop, dorm and room): each island has its own cash,
// and its starting cash is what its first loop costs, so an upgrade bought before would leave it without income
// for good.
//
// The composition owns one for the process and hands it by reference to what the upgrades change (the avatar's
// walk, the stops' buses, the money tables) and to the board's panel, which observes `changed`.
#include <optional>
#include <string>

#include "framework/Delegate.h"
#include "game/core/UpgradeRules.h"

namespace GGame {

/// What Buy did.
enum class UpgradeBuy {
  Bought,
  AtMax,          ///< the kind's last level is reached
  NotEnoughCash,  ///< the island's spendable balance is below the price; nothing changed
  NotSold,        ///< the content sells no such kind
  NoSuchIsland,   ///< the island index is not one of the content's islands
  NotEarning,     ///< the island has no open stop, dorm and room yet (see the header comment)
};

class Upgrades {
public:
  /// Trace event of a purchase: kind, island (number), level (the new one), price.
  static constexpr const char* kTraceEvent = "upgrade";

  explicit Upgrades(UpgradeRules rules = {}) : rules_(std::move(rules)) {}
  Upgrades(const Upgrades&) = delete;
  Upgrades& operator=(const Upgrades&) = delete;

  /// Replaces what is sold (the composition, after reading the content); stored levels stay.
  void UseRules(UpgradeRules rules) { rules_ = std::move(rules); }
  const UpgradeRules& Rules() const { return rules_; }

  /// "Upgrade" + the kind's name + the island number: "UpgradeWalkSpeed1".
  static std::string LevelKey(UpgradeKind kind, int islandIndex);
  /// The stored level, within 0 and the kind's last level (0 for a kind not sold).
  int Level(UpgradeKind kind, int islandIndex) const;
  /// The price of the next level; nothing at the last level or for a kind not sold.
  std::optional<int> NextPrice(UpgradeKind kind, int islandIndex) const;
  /// Whether the island has an open stop, an open dorm and an open room.
  static bool Earning(int islandIndex);
  /// Whether Buy would buy now.
  bool CanBuy(UpgradeKind kind, int islandIndex) const;
  /// Buys the next level (see the header comment); raises `changed` and traces on Bought only.
  UpgradeBuy Buy(UpgradeKind kind, int islandIndex);

  /// The quantity the kind changes, on that island now, in percent of its value without upgrades.
  int Percent(UpgradeKind kind, int islandIndex) const;
  /// `base` at the island's level: a speed, or seconds between buses.
  float Scaled(UpgradeKind kind, int islandIndex, float base) const;
  /// A whole `base` (coins) at the island's level, rounded to the nearest, at least 1 when `base` is.
  int ScaledWhole(UpgradeKind kind, int islandIndex, int base) const;

  /// After a purchase: the kind and the island index.
  Delegate<UpgradeKind, int> changed;

private:
  UpgradeBuy Refusal(UpgradeKind kind, int islandIndex) const;

  UpgradeRules rules_;
};

}  // namespace GGame
