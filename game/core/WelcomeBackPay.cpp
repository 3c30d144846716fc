/*
 * Turns the content's shares and the state of an island into coins for a break. LeftToOpen adds up
 * hire prices and port costs from the content and the profile, and its result is the `left` that
 * caps WelcomeBackPay, which is plain arithmetic and reads no stored state. Sums are held in wider
 * types and narrowed to int once, at the end.
 */
#include "game/core/WelcomeBackPay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>
#include <vector>

#include "framework/AttrValue.h"
#include "game/core/Content.h"
#include "game/core/ContentRules.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

// A missing key fails just as a bad number does, so an optional entry must be looked up before
// this is called. On failure `out` keeps its old value.
bool Share(const nlohmann::json& doc, const char* key, double& out, ContentError& error) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_number() || it->get<double>() < 0 || it->get<double>() > 1) {
    error = {(ContentRoot() / WelcomeBackRules::kPath).string(), std::string("/") + key,
             "expected a share from 0 to 1"};
    return false;
  }
  out = it->get<double>();
  return true;
}

// The next `count` prices of a list from `index` on; units past its end cannot be hired and cost nothing here.
int64_t NextPrices(const std::vector<int>& prices, int index, int count) {
  // Summed in 64 bits because several int prices together can pass the int range. With prices 10,
  // 20, 30, index 1 and count 5 the sum is 50.
  int64_t sum = 0;
  for (int i = std::max(0, index); i < static_cast<int>(prices.size()) && count > 0; ++i, --count) sum += prices[i];
  return sum;
}

// The negated test also turns NaN into 0. Large values are capped before the cast, since casting a
// double outside the int range is undefined.
int ToInt(double coins) {
  if (!(coins > 0)) return 0;
  return coins >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(coins);
}

}  // namespace

std::optional<WelcomeBackRules> ReadWelcomeBackRules(ContentError& error) {
  auto doc = ReadContentJson(WelcomeBackRules::kPath, error);
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    error = {(ContentRoot() / WelcomeBackRules::kPath).string(), "", "expected an object"};
    return std::nullopt;
  }
  WelcomeBackRules rules;
  // The chain stops at the first bad entry, so `error` describes that one.
  if (!Share(*doc, "incomeShare", rules.incomeShare, error) || !Share(*doc, "leftShare", rules.leftShare, error))
    return std::nullopt;
  if (doc->contains("workerShare") && !Share(*doc, "workerShare", rules.workerShare, error)) return std::nullopt;
  return rules;
}

const WelcomeBackRules& WelcomeBackRulesInUse() {
  return ContentRules<WelcomeBackRules, ReadWelcomeBackRules>::InUse();
}
void UseWelcomeBackRules(const WelcomeBackRules& rules) {
  ContentRules<WelcomeBackRules, ReadWelcomeBackRules>::Use(rules);
}

int LeftToOpen(int island) {
  const Progression& rules = Rules();
  const IslandRules* own = rules.Island(island);
  if (!own) return 0;
  int recruiters = 0, guards = 0;
  // Only openings whose flag is still unset count; a bus stop needs recruiters and any other kind
  // needs guards.
  for (const OpeningRule& o : rules.openings)
    if (o.island == island && !o.Flag().Value()) (o.kind == OpeningKind::BusStop ? recruiters : guards) += o.need;
  User& user = Game::User();
  // Islands are numbered from 1 here, but these profile lookups take an index from 0. A missing
  // counter reads as no hires yet, so pricing starts at the list's first entry.
  const IntAttrValue* recruiterIdx = user.RecruiterIdx(island - 1);
  const IntAttrValue* guardIdx = user.GuradIdx(island - 1);
  int64_t left = NextPrices(own->recruiterPrices, recruiterIdx ? recruiterIdx->Value() : 0, recruiters) +
                 NextPrices(own->guardPrices, guardIdx ? guardIdx->Value() : 0, guards);
  for (int part = 1; part <= 3; ++part)
    if (const IntAttrValue* cost = user.PortPart(island, part)) left += std::max(0, cost->Value());
  return ToInt(static_cast<double>(left));
}

std::string WorkerIncomeKey(int island) { return "WorkerIncome" + std::to_string(island); }

int WelcomeBackPay(const WelcomeBackRules& rules, double incomePerSecond, int64_t seconds, int left,
                   double workerIncomePerSecond) {
  const bool workers = workerIncomePerSecond > 0;
  // With the built-in shares, 10 coins per second, 60 seconds away and 500 left, 180 is earned,
  // the cap is 100 and 100 is paid.
  const double rate = workers ? rules.workerShare * workerIncomePerSecond : rules.incomeShare * incomePerSecond;
  if (!(rate > 0) || seconds <= 0) return 0;
  const double earned = rate * static_cast<double>(seconds);
  const double cap = rules.leftShare * std::max(0, left);
  return ToInt(std::floor(std::min(earned, cap)));
}

}  // namespace GGame
