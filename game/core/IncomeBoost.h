#pragma once
// IncomeBoost: a rewarded video's boost. For a few minutes after one is watched, every bundle a table pays at
// pick-up is worth `multiplier` times as much (the rules are in content/boost.json). The end of a running boost is
// stored as Unix seconds (kUntilKey), written in the start's own transaction, so a restart keeps what is left of it.
// A stored end further away than a whole boost means the clock was set back: no boost then, so a clock set back
// never makes one last longer. A boost that runs is never started again on top of itself.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/Content.h"

namespace GGame {

struct BoostRules {
  static constexpr const char* kPath = "boost.json";
  int seconds = 180;   ///< how long one video's boost lasts
  int multiplier = 2;  ///< what a bundle is worth meanwhile, in bundles
};

/// Reads the rules at kPath under ContentRoot(); on a bad entry returns nothing and names the file and the entry.
std::optional<BoostRules> ReadBoostRules(ContentError& error);
/// The rules in use: the ones last given to UseBoostRules, else the content's, read on first use (a file it cannot
/// read is logged and the built-in values are used).
const BoostRules& BoostRulesInUse();
void UseBoostRules(const BoostRules& rules);

namespace IncomeBoost {

inline constexpr const char* kUntilKey = "BoostUntil";  ///< Unix seconds as decimal text (64-bit)

/// Unix seconds now; tests replace it.
inline std::function<int64_t()> now;

/// Seconds the running boost has left; 0 when none runs.
int64_t SecondsLeft();
/// `value` as a pick-up pays it now: multiplied while a boost runs, at most INT32_MAX.
int Boosted(int value);
/// Starts a boost for the rules' seconds; false (and nothing changes) while one runs.
bool Start();

}  // namespace IncomeBoost
}  // namespace GGame
