#pragma once
// WelcomeBackPay: what a player coming back after a break is paid, by the rules in content/welcome-back.json. A
// break pays a share of the island's measured income for the time away, and never more than a share of what is
// still left to open on the island (its unopened openings' hires and its port), so a long break never buys the
// island. Once the island's workers have a measured income, a break pays a share of theirs instead: they went on
// working while the player was away.
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/ContentError.h"

namespace GGame {

struct WelcomeBackRules {
  static constexpr const char* kPath = "welcome-back.json";
  double incomeShare = 0.3;  ///< of the measured income, paid for each second away
  double leftShare = 0.2;    ///< a break pays at most this share of what is left to open
  double workerShare = 1.0;  ///< of the workers' measured income, for each second away (optional in the file)
};

/// Where the measured income of island `island`'s workers is stored ("WorkerIncome1", ...), coins per second.
std::string WorkerIncomeKey(int island);

/// Reads the rules at kPath under ContentRoot(); on a bad entry returns nothing and names the file and the entry.
std::optional<WelcomeBackRules> ReadWelcomeBackRules(ContentError& error);
/// The rules in use: the ones last given to UseWelcomeBackRules, else the content's, read on first use (a file it
/// cannot read is logged and the built-in values are used).
const WelcomeBackRules& WelcomeBackRulesInUse();
void UseWelcomeBackRules(const WelcomeBackRules& rules);

/// Coins the island (number 1 to the island count) still asks for: the hires its unopened openings need, at the
/// prices the hiring panel asks next, and what its port still costs.
int LeftToOpen(int island);
/// The pay for `seconds` away at `incomePerSecond` (or, when above 0, at the workers' `workerIncomePerSecond`) with
/// `left` coins left to open, rounded down; never negative.
int WelcomeBackPay(const WelcomeBackRules& rules, double incomePerSecond, int64_t seconds, int left,
                   double workerIncomePerSecond = 0);

}  // namespace GGame
