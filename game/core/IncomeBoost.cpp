/*
 * Turns a stored end time into a payout multiplier. SecondsLeft compares the stored end with the
 * clock, and both Boosted and Start rest on its answer, so paying and restarting agree on whether
 * a boost runs. No flag for a running boost is held here: the preference, the clock and the rules
 * in use decide at each call.
 */
#include "game/core/IncomeBoost.h"

#include <chrono>
#include <limits>
#include <spdlog/spdlog.h>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/ContentRules.h"

namespace GGame {
namespace {

constexpr int kMaxSeconds = 24 * 3600;
constexpr int kMaxMultiplier = 10;

int64_t Now() {
  if (IncomeBoost::now) return IncomeBoost::now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t StoredUntil() {
  const std::string text = eng::Prefs().GetString(IncomeBoost::kUntilKey, "");
  if (text.empty()) return 0;
  try {
    return std::stoll(text);
  } catch (const std::exception&) {
    spdlog::warn("boost: stored end '{}' is not a number; no boost runs", text);
    eng::Prefs().SetString(IncomeBoost::kUntilKey, "");  // warned once, not at every pick-up
    return 0;
  }
}

}  // namespace

std::optional<BoostRules> ReadBoostRules(ContentError& error) {
  auto doc = ReadContentJson(BoostRules::kPath, error);
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    error = {(ContentRoot() / BoostRules::kPath).string(), "", "expected an object"};
    return std::nullopt;
  }
  BoostRules rules;
  if (!ReadWholeNumber(*doc, BoostRules::kPath, "seconds", 1, kMaxSeconds, rules.seconds, error) ||
      !ReadWholeNumber(*doc, BoostRules::kPath, "multiplier", 1, kMaxMultiplier, rules.multiplier, error))
    return std::nullopt;
  return rules;
}

const BoostRules& BoostRulesInUse() { return ContentRules<BoostRules, ReadBoostRules>::InUse(); }
void UseBoostRules(const BoostRules& rules) { ContentRules<BoostRules, ReadBoostRules>::Use(rules); }

namespace IncomeBoost {

int64_t SecondsLeft() {
  const int64_t left = StoredUntil() - Now();
  // With 180 seconds in the rules and a stored end of 1000, a clock at 900 gives 100, while a
  // clock at 700 gives 300, which is over 180 and so counts as 0.
  return left > 0 && left <= BoostRulesInUse().seconds ? left : 0;
}

int Boosted(int value) {
  if (SecondsLeft() <= 0) return value;
  // Widened before multiplying: 300,000,000 times 10 is 3,000,000,000, which an int cannot hold
  // but the cap below then catches.
  const int64_t boosted = static_cast<int64_t>(value) * BoostRulesInUse().multiplier;
  return boosted > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(boosted);
}

bool Start() {
  // An end too far ahead also gives 0 here, so a new start replaces it.
  if (SecondsLeft() > 0) return false;
  eng::PreferenceTransaction paid(eng::Prefs());
  eng::Prefs().SetString(kUntilKey, std::to_string(Now() + BoostRulesInUse().seconds));
  return true;
}

}  // namespace IncomeBoost
}  // namespace GGame
