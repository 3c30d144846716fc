/*
 * Answers questions about openings from the content's rules and the profile's flags, and books an
 * opening once it is paid for. The queries look the rule up on each call and cache nothing.
 * Complete turns away an unknown or already open opening before it writes anything. Rules number
 * islands from 1, while hire counts and balances are looked up from 0.
 */
#include "game/crowd/IslandOpenings.h"

#include <cassert>
#include <spdlog/spdlog.h>

#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/AttrValue.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

constexpr const char* kUnlockEvent = "unlock";

/// The name the trace gives each kind's opening (the class that opened it in earlier versions).
const char* TraceKind(OpeningKind kind) {
  switch (kind) {
    case OpeningKind::BusStop: return "BusStop";
    case OpeningKind::Dorm: return "UnlockZone";
    case OpeningKind::Wooden: return "UnlockWooden";
    case OpeningKind::Dalgona: return "UnlockDalgona";
    case OpeningKind::Bridge: return "UnlockBridge";
  }
  return "";
}

/// Stops are paid in recruiters, everything else in guards.
IntAttrValue* HireCount(OpeningKind kind, int islandIndex) {
  return kind == OpeningKind::BusStop ? Game::User().RecruiterIdx(islandIndex) : Game::User().GuradIdx(islandIndex);
}

}  // namespace

bool IslandOpenings::IsOpen(OpeningKind kind, int slot) {
  const BoolAttrValue* flag = OpeningFlag(kind, slot);
  return flag && flag->Value();
}

bool IslandOpenings::IsOffered(OpeningKind kind, int slot) { return OpeningOffered(kind, slot); }

bool IslandOpenings::WayOpen(int island) {
  const IslandRules* rules = Rules().Island(island);
  return rules && rules->WayOpen();
}

int IslandOpenings::IslandOf(OpeningKind kind, int slot) {
  const OpeningRule* rule = Rules().Opening(kind, slot);
  return rule ? rule->island : 0;
}

std::vector<BoolAttrValue*> IslandOpenings::FlagsOf(OpeningKind kind, int slot) {
  const OpeningRule* rule = Rules().Opening(kind, slot);
  if (!rule) return {};
  // The opening's own flag comes first, then its requirements in the order the rule lists them.
  std::vector<BoolAttrValue*> flags{&rule->Flag()};
  for (const std::string& need : rule->needs) flags.push_back(&Game::User().Flag(need));
  return flags;
}

bool IslandOpenings::Complete(OpeningKind kind, int slot, Payment paid) {
  const OpeningRule* rule = Rules().Opening(kind, slot);
  if (!rule) {
    // Buildings are built only for openings the content knows: one without a rule is a wiring fault.
    assert(!"an opening the content does not know was completed");
    spdlog::error("opening {} {} is in no island's rules; it stays locked", TraceKind(kind), slot);
    return false;
  }
  BoolAttrValue& flag = rule->Flag();
  // Without this check a second call would add the hires and take the price again.
  if (flag.Value()) return false;
  {
    eng::PreferenceTransaction together(eng::Prefs());
    flag.SetValue(true);
    const int islandIndex = rule->island - 1;
    IntAttrValue* hires = HireCount(kind, islandIndex);
    IntAttrValue* banked = Game::User().BankedCoins(islandIndex);
    // Both values change or neither does, so count and balance stay in step. With 2 hires on
    // record and 500 banked, 3 units bought for 120 leave 5 and 380.
    if (hires && banked) {
      hires->SetValue(hires->Value() + paid.hires);
      banked->SetValue(banked->Value() - paid.price);
    }
    if (IntAttrValue* counter = rule->Counter()) counter->SetValue(counter->Value() + 1);
    eng::Trace::Event(kUnlockEvent, {{"kind", TraceKind(kind)}, {"idx", slot}, {"island", rule->island}});
    // Raised after the flag and the counter are written, so a subscriber that asks WayOpen gets
    // the answer with this opening counted.
    changed(rule->island);
  }
  return true;
}

// Writes no flag and checks none: each call traces and raises `changed`, so call it once per
// finished part.
void IslandOpenings::CompletePortPart(int island, int part) {
  eng::Trace::Event(kUnlockEvent, {{"kind", "UnlockPort"}, {"idx", part}, {"island", island}, {"part", part}});
  changed(island);
}

}  // namespace GGame
