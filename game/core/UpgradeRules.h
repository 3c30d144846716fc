#pragma once
// UpgradeRules: what the upgrade board sells, from content/upgrades.json. Each line is one kind of upgrade (the
// effect it has is named by `kind`, one of kUpgradeKinds' names) with its levels: the quantity it changes at each
// level, in percent of the quantity without upgrades, and island 1's price of each level. Other islands pay those
// prices times their entry of `islandPriceScale` (islands past its end take its last entry). A kind the file does
// not list is not sold and has no row on the board.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ContentError.h"

namespace GGame {

enum class UpgradeKind {
  WalkSpeed,    ///< the avatar's walking speed
  BusInterval,  ///< the seconds between two buses of a stop
  BundleValue,  ///< what a bundle on a money table pays at pick-up
};

/// Every kind an effect is built for, with its name in the content and in its stored key. A new kind is a row here
/// and its effect where its quantity is used.
struct UpgradeKindEntry {
  UpgradeKind kind;
  std::string_view name;
};
inline constexpr UpgradeKindEntry kUpgradeKinds[] = {{UpgradeKind::WalkSpeed, "WalkSpeed"},
                                                     {UpgradeKind::BusInterval, "BusInterval"},
                                                     {UpgradeKind::BundleValue, "BundleValue"}};

/// The kind's name in the content and in its stored key; nothing for a name no effect is built for.
std::string_view UpgradeKindName(UpgradeKind kind);
std::optional<UpgradeKind> UpgradeKindNamed(std::string_view name);

struct UpgradeLine {
  UpgradeKind kind = UpgradeKind::WalkSpeed;
  std::string title;         ///< what the board's row says
  std::vector<int> percent;  ///< the quantity at level l + 1, in percent of its value at level 0
  std::vector<int> prices;   ///< island 1's price of level l + 1
  int MaxLevel() const { return static_cast<int>(percent.size()); }
};

struct UpgradeRules {
  static constexpr const char* kPath = "upgrades.json";
  std::vector<UpgradeLine> lines;             ///< in the board's order
  std::vector<double> islandPriceScale{1.0};  ///< by island index

  /// The line of a kind, or null when the content does not sell it.
  const UpgradeLine* Line(UpgradeKind kind) const;
  /// The price of `level` (1 to the line's MaxLevel) on island `islandIndex`, rounded, at least 1.
  int Price(const UpgradeLine& line, int islandIndex, int level) const;
};

/// Reads and checks kPath under ContentRoot(); on a bad entry returns nothing and names the file and the entry.
std::optional<UpgradeRules> ReadUpgradeRules(ContentError& error);

}  // namespace GGame
