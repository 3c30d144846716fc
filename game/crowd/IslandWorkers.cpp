/*
 * Sells workers and measures their income, with the preference store as the only home of counts,
 * levels and rates. The static queries read the store on each call, so a hire shows in the next
 * Count or Price. Only the running totals in measures_ live in memory; Earned and Worked fill
 * them, and Worked turns them into the stored rate.
 */
#include "game/crowd/IslandWorkers.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/AttrValue.h"
#include "game/core/Progression.h"
#include "game/core/WelcomeBackPay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/profile/Wallet.h"

namespace GGame {
namespace {

bool KnownIsland(int island) { return island >= 1 && island <= Rules().IslandCount(); }

// Written as an exclusion, so Wooden, Dalgona and Bridge count as rooms, and so would a kind added
// later.
bool IsRoom(OpeningKind kind) { return kind != OpeningKind::BusStop && kind != OpeningKind::Dorm; }

// A stored count below 0 is damage and counts as none.
int StoredCount(const std::string& key) { return std::max(0, eng::Prefs().GetInt(key, 0)); }

}  // namespace

const char* IslandWorkers::KindName(WorkerKind kind) { return kind == WorkerKind::Leader ? "leader" : "collector"; }

// These strings name saved data: changing one would make the counts already stored under it read
// as 0.
std::string IslandWorkers::CountKey(int island, WorkerKind kind) {
  return (kind == WorkerKind::Leader ? "Leaders" : "Collectors") + std::to_string(island);
}
std::string IslandWorkers::LevelKey(int island) { return "WorkerLevel" + std::to_string(island); }

int IslandWorkers::Count(int island, WorkerKind kind) {
  return KnownIsland(island) ? StoredCount(CountKey(island, kind)) : 0;
}

int IslandWorkers::Level(int island) { return KnownIsland(island) ? StoredCount(LevelKey(island)) : 0; }

WorkerPace IslandWorkers::Pace(int island) { return WorkerRulesInUse().Pace(Level(island)); }

bool IslandWorkers::Offered(int island) {
  if (!KnownIsland(island) || !Game::User().FinishGuide.Value()) return false;
  for (const OpeningRule& opening : Rules().openings)
    if (opening.island == island && IsRoom(opening.kind) && opening.Flag().Value()) return true;
  return false;
}

std::optional<int> IslandWorkers::Price(int island, WorkerKind kind) {
  const std::vector<int>& prices = WorkerRulesInUse().Prices(island, kind);
  const int hired = Count(island, kind);
  // The number already hired is the index of the next price. With prices {100, 250}, one hired
  // gives 250 and two hired gives nothing; an empty list gives nothing from the start.
  if (hired >= static_cast<int>(prices.size())) return std::nullopt;
  return prices[static_cast<size_t>(hired)];
}

float IslandWorkers::IncomeRate(int island) {
  return KnownIsland(island) ? std::max(0.0f, eng::Prefs().GetFloat(WorkerIncomeKey(island), 0.0f)) : 0.0f;
}

// The checks run from island to offer to price list to balance, and the first that fails decides
// the result.
IslandWorkers::HireResult IslandWorkers::Hire(int island, WorkerKind kind) {
  if (!KnownIsland(island)) return HireResult::NoIsland;
  if (!Offered(island)) return HireResult::NotYet;
  const std::optional<int> price = Price(island, kind);
  if (!price) return HireResult::SoldOut;
  const int count = Count(island, kind) + 1;
  Wallet::SpendResult paid = Wallet::SpendResult::NoSuchIsland;
  {
    // The worker is the player's for good: the price leaves the balance with the new count, or nothing happens.
    eng::PreferenceTransaction together(eng::Prefs());
    paid = wallet_.Spend(island - 1, *price);
    // The count is written only after the wallet has taken the price, so a refused payment leaves
    // it unchanged.
    if (paid == Wallet::SpendResult::Spent) eng::Prefs().SetInt(CountKey(island, kind), count);
  }
  if (paid == Wallet::SpendResult::NoSuchIsland) return HireResult::NoIsland;
  if (paid == Wallet::SpendResult::TooLittle) return HireResult::TooPoor;
  eng::Trace::Event(kHireEvent, {{"island", island},
                                 {"kind", KindName(kind)},
                                 {"count", count},
                                 {"price", *price},
                                 {"spendable", wallet_.Spendable(island - 1)}});
  // Raised once the transaction's scope has closed, when Count already includes the new worker.
  changed(island);
  return HireResult::Hired;
}

void IslandWorkers::Earned(int island, int coins) {
  if (coins > 0) measures_[island].earned += coins;
}

void IslandWorkers::Worked(int island, float seconds) {
  // Time without workers is left out, as it would dilute the rate; the negated comparison also
  // turns away NaN.
  if (!KnownIsland(island) || Hired(island) == 0 || !(seconds > 0)) return;
  Measure& m = measures_[island];
  m.worked += seconds;
  m.sinceWrite += seconds;
  // sinceWrite keeps growing during the first minute, so the first write comes once 60 seconds are
  // worked and later ones about every 10.
  if (m.sinceWrite < kWriteSeconds || m.worked < kMinWorkedSeconds) return;
  m.sinceWrite = 0;
  // The totals are not reset, so this is the average over the whole session: 150 coins in 60
  // seconds store 2.5.
  eng::Prefs().SetFloat(WorkerIncomeKey(island), static_cast<float>(m.earned / m.worked));
}

}  // namespace GGame
