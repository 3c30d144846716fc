/*
 * Sells upgrades per island and applies the bought levels to the game's quantities. The level
 * lives only in the preference store, so Level, NextPrice and Percent read it afresh each time and
 * no copy can go stale. Buy runs the same checks as CanBuy, through Refusal, then takes the price
 * and stores the level in one transaction before it reports the purchase.
 */
#include "game/core/Upgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/AttrValue.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

// Island index 0 with WalkSpeed gives "UpgradeWalkSpeed1". Changing a kind's name or this format
// would leave levels already bought under the old key.
std::string Upgrades::LevelKey(UpgradeKind kind, int islandIndex) {
  return "Upgrade" + std::string(UpgradeKindName(kind)) + std::to_string(islandIndex + 1);
}

int Upgrades::Level(UpgradeKind kind, int islandIndex) const {
  const UpgradeLine* line = rules_.Line(kind);
  if (!line) return 0;
  // A level above the content's last (a shorter list than when it was bought) counts as the last.
  return std::clamp(eng::Prefs().GetInt(LevelKey(kind, islandIndex), 0), 0, line->MaxLevel());
}

std::optional<int> Upgrades::NextPrice(UpgradeKind kind, int islandIndex) const {
  const UpgradeLine* line = rules_.Line(kind);
  const int level = Level(kind, islandIndex);
  if (!line || level >= line->MaxLevel()) return std::nullopt;
  return rules_.Price(*line, islandIndex, level + 1);
}

// An island earns once it has at least one open stop, one open dorm and one open room; any kind
// other than the first two counts as a room.
bool Upgrades::Earning(int islandIndex) {
  bool stop = false, dorm = false, room = false;
  for (const OpeningRule& opening : GGame::Rules().openings) {
    if (opening.island != islandIndex + 1 || !opening.Flag().Value()) continue;
    if (opening.kind == OpeningKind::BusStop) stop = true;
    else if (opening.kind == OpeningKind::Dorm) dorm = true;
    else room = true;
  }
  return stop && dorm && room;
}

// The order decides which reason is given when several apply: a maxed line reports AtMax even if
// cash is short. Bought here means that nothing stands in the way.
UpgradeBuy Upgrades::Refusal(UpgradeKind kind, int islandIndex) const {
  User& user = Game::User();
  if (!user.IslandCoins(islandIndex) || !user.BankedCoins(islandIndex)) return UpgradeBuy::NoSuchIsland;
  if (!rules_.Line(kind)) return UpgradeBuy::NotSold;
  const std::optional<int> price = NextPrice(kind, islandIndex);
  if (!price) return UpgradeBuy::AtMax;
  if (!Earning(islandIndex)) return UpgradeBuy::NotEarning;
  if (user.IslandCoins(islandIndex)->Value() < *price) return UpgradeBuy::NotEnoughCash;
  return UpgradeBuy::Bought;
}

bool Upgrades::CanBuy(UpgradeKind kind, int islandIndex) const {
  return Refusal(kind, islandIndex) == UpgradeBuy::Bought;
}

UpgradeBuy Upgrades::Buy(UpgradeKind kind, int islandIndex) {
  if (const UpgradeBuy refused = Refusal(kind, islandIndex); refused != UpgradeBuy::Bought) return refused;
  User& user = Game::User();
  // Price and level are both taken before the store changes, since each is derived from the stored
  // level.
  const int price = *NextPrice(kind, islandIndex);
  const int level = Level(kind, islandIndex) + 1;
  {
    // The price is final at once (both balances), and it is paid only with the level it buys.
    eng::PreferenceTransaction together(eng::Prefs());
    user.IslandCoins(islandIndex)->Add(-price);
    user.BankedCoins(islandIndex)->Add(-price);
    eng::Prefs().SetInt(LevelKey(kind, islandIndex), level);
  }
  eng::Trace::Event(kTraceEvent,
                    {{"kind", UpgradeKindName(kind)}, {"island", islandIndex + 1}, {"level", level}, {"price", price}});
  changed(kind, islandIndex);
  return UpgradeBuy::Bought;
}

// Level 1 sits at index 0, hence the minus one; without a bought level, or for a kind not sold,
// the quantity stays at 100 percent.
int Upgrades::Percent(UpgradeKind kind, int islandIndex) const {
  const UpgradeLine* line = rules_.Line(kind);
  const int level = line ? Level(kind, islandIndex) : 0;
  return level > 0 ? line->percent[static_cast<size_t>(level - 1)] : 100;
}

float Upgrades::Scaled(UpgradeKind kind, int islandIndex, float base) const {
  const int percent = Percent(kind, islandIndex);
  return percent == 100 ? base : base * static_cast<float>(percent) / 100.0f;
}

// A positive base never drops below 1: 3 at 10 percent is 0.3, which rounds to 0 and is lifted to
// 1.
int Upgrades::ScaledWhole(UpgradeKind kind, int islandIndex, int base) const {
  const int percent = Percent(kind, islandIndex);
  if (percent == 100) return base;
  const double scaled = std::round(static_cast<double>(base) * percent / 100.0);
  const double least = base > 0 ? 1.0 : static_cast<double>(std::numeric_limits<int>::min());
  return static_cast<int>(std::clamp(scaled, least, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace GGame
