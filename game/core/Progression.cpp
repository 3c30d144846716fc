/*
 * Turns the island layout files into the rules of progress (what can be opened, what it needs,
 * what it costs) and answers questions about them. ReadProgression reads island by island, then
 * runs the checks that need the complete list; a broken rule is thrown as a Problem and comes back
 * as a ContentError. Install puts a rule set into the static store behind Loaded(), ties its
 * openings to the profile's values and builds the index by kind and slot. Rules() loads the
 * content on first use, and the free functions at the end read through it or through
 * LoadedOpening.
 */
#include "game/core/Progression.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <map>
#include <set>

#include "framework/AttrValue.h"
#include "game/core/Content.h"
#include "game/core/IslandLayout.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

// Thrown by Reader and the checks and caught in ReadProgression, which turns the island number
// into the path of the layout file at fault.
struct Problem {
  int island;
  std::string entry, what;
};

struct KindInfo {
  OpeningKind kind;
  const char* flagPrefix;
};

// The prefixes become part of stored flag keys through FlagKey, so changing one would leave flags
// saved under the old key unfound.
constexpr KindInfo kKinds[] = {{OpeningKind::BusStop, "UnLockBustop"},
                               {OpeningKind::Dorm, "UnLockDorm"},
                               {OpeningKind::Wooden, "UnLockWooden"},
                               {OpeningKind::Dalgona, "UnLockDalgona"},
                               {OpeningKind::Bridge, "UnLockBridge"}};

const KindInfo& Info(OpeningKind kind) {
  for (const KindInfo& k : kKinds)
    if (k.kind == kind) return k;
  // Reached only by a kind without a row in kKinds, which then borrows the bus stop's prefix.
  return kKinds[0];
}

/// The key an opening's flag is stored under: island 1 numbers its openings plainly, later islands by island
/// (stored games hold these keys).
std::string FlagKey(OpeningKind kind, int island, int idx) {
  const std::string prefix = Info(kind).flagPrefix;
  // Bus stop idx 3 gives "UnLockBustop3" on island 1 and "UnLockBustop2_3" on island 2. The
  // underscore keeps the latter apart from idx 23 on island 1, "UnLockBustop23".
  return island == 1 ? prefix + std::to_string(idx) : prefix + std::to_string(island) + "_" + std::to_string(idx);
}

// Checked reads from one JSON object. A wrong value does not return an error code but throws, so
// the reading functions can use results directly.
class Reader {
public:
  Reader(int island, std::string where) : island_(island), where_(std::move(where)) {}

  // The key is appended to the object's own path, so it may itself go deeper: "requires/2" below
  // "/dorms/0" reports "/dorms/0/requires/2".
  [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
    throw Problem{island_, where_ + "/" + key, what};
  }

  int Int(const nlohmann::json& object, const char* key, int low, int high) const {
    // For an absent key, at throws the JSON library's own exception, which the catch in
    // ReadProgression does not take. Callers therefore test contains first or go through
    // RequiredInt.
    const nlohmann::json& v = object.at(key);
    // Compared as long long before narrowing: 3000000000 is refused here instead of wrapping into
    // some int that might pass the range.
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
      Fail(key, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v.get<int>();
  }
  int RequiredInt(const nlohmann::json& object, const char* key, int low, int high) const {
    if (!object.contains(key)) Fail(key, "missing");
    return Int(object, key, low, high);
  }
  glm::vec3 Vec3(const nlohmann::json& object, const char* key) const {
    // Must precede the read below: operator[] on a const JSON object requires the key to exist.
    if (!object.contains(key)) Fail(key, "missing");
    const nlohmann::json& v = object[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      Fail(key, "expected three numbers [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  // Each entry stands for one unit on sale, which is why CheckAffordable compares needs with the
  // length of the list.
  std::vector<int> Prices(const nlohmann::json& object, const char* key) const {
    if (!object.contains(key)) Fail(key, "missing");
    const nlohmann::json& list = object[key];
    if (!list.is_array() || list.empty()) Fail(key, "expected a list of prices");
    std::vector<int> prices;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_number_integer() || list[i].get<long long>() < 1 || list[i].get<long long>() > 1000000)
        Fail(std::string(key) + "/" + std::to_string(i), "expected a price from 1 to 1000000");
      prices.push_back(list[i].get<int>());
    }
    return prices;
  }

private:
  // Selects the file named in the error.
  int island_;
  // Path of the object being read within the island's file, such as "/progression/busRoad",
  // without a trailing slash.
  std::string where_;
};

BusRoad ReadRoad(const nlohmann::json& progression, int island) {
  // Here busRoad itself is at fault, so the path is given whole; Fail would append a further key
  // to it.
  if (!progression.contains("busRoad") || !progression["busRoad"].is_object())
    throw Problem{island, "/progression/busRoad", "expected an object with from, getOff, yaw and along"};
  const nlohmann::json& road = progression["busRoad"];
  const Reader r(island, "/progression/busRoad");
  BusRoad out;
  out.from = r.Vec3(road, "from");
  out.getOff = r.Vec3(road, "getOff");
  if (!road.contains("yaw") || !road["yaw"].is_number()) r.Fail("yaw", "expected the buses' heading in degrees");
  out.yaw = road["yaw"].get<float>();
  const std::string along = road.contains("along") && road["along"].is_string() ? road["along"].get<std::string>() : "";
  if (along != "x" && along != "z") r.Fail("along", "expected \"x\" or \"z\" (the axis buses arrive along)");
  out.alongZ = along == "z";
  return out;
}

// Fills everything that one layout's progression object holds. The money tables and port costs
// come from anchors and are added by ReadProgression.
IslandRules ReadIsland(const IslandLayout& layout) {
  const int n = layout.island;
  if (!layout.progression.is_object()) throw Problem{n, "/progression", "missing: the island's rules are needed"};
  const nlohmann::json& p = layout.progression;
  const Reader r(n, "/progression");
  // Refusing unknown keys catches a misspelled optional rule: "wayOpenAt" would otherwise be
  // skipped and leave wayOpensAt at its default without a word.
  for (const auto& [key, value] : p.items())
    if (key != "wayOpensAt" && key != "busRoad" && key != "recruiterPrices" && key != "guardPrices" &&
        key != "startCash")
      r.Fail(key, "unknown rule");
  IslandRules rules;
  rules.island = n;
  rules.look = layout.look;
  // Optional, unlike the rules below. WayOpen treats 0 as a way that does not open, and
  // CheckCounting compares the number with the openings that count.
  if (p.contains("wayOpensAt")) rules.wayOpensAt = r.Int(p, "wayOpensAt", 1, 1000);
  rules.road = ReadRoad(p, n);
  rules.recruiterPrices = r.Prices(p, "recruiterPrices");
  rules.guardPrices = r.Prices(p, "guardPrices");
  // The prices as read are kept apart because UsePrices overwrites the working lists and needs the
  // untouched numbers to start from.
  rules.contentRecruiterPrices = rules.recruiterPrices;
  rules.contentGuardPrices = rules.guardPrices;
  rules.startCash = r.RequiredInt(p, "startCash", 0, 1000000);
  return rules;
}

/// The key that holds an opening's slot in its list, or null for a list that holds no openings.
const char* SlotKey(const std::string& group) {
  if (group == "busStops") return "BusStopIdx";
  if (group == "dorms") return "dormIdx";
  if (group == "rooms") return "slot";
  return nullptr;
}

/// The opening an anchor stands for, or nothing for an anchor that is no opening.
std::optional<OpeningRule> OpeningOf(const AnchorDef& a, int island, const std::string& where) {
  const char* slotKey = SlotKey(a.group);
  // Gates, port parts and money tables leave here; CheckGates, CheckPorts, PortCosts and
  // MoneyTables read those.
  if (!slotKey) return std::nullopt;
  const Reader r(island, where);
  OpeningRule o;
  o.island = island;
  if (a.group == "busStops") {
    o.kind = OpeningKind::BusStop;
    // The low and high bounds are equal, so a single value passes and the result can be dropped.
    // islandNum counts from 0: a stop on island 2 must say 1.
    r.RequiredInt(a.values, "islandNum", island - 1, island - 1);  // picks the stop's bus road: its own island's
  } else if (a.group == "dorms") {
    o.kind = OpeningKind::Dorm;
  } else {
    const std::string kind = a.values.value("kind", "");
    // A room whose kind is neither Wooden nor Dalgona becomes a Bridge.
    o.kind = kind == "Wooden" ? OpeningKind::Wooden : kind == "Dalgona" ? OpeningKind::Dalgona : OpeningKind::Bridge;
  }
  // The slot is how the game looks an opening up within its kind; the idx below goes into the
  // stored flag key. The two numbers may differ.
  o.slot = r.RequiredInt(a.values, slotKey, 1, 1000);
  o.flag = FlagKey(o.kind, island, r.RequiredInt(a.values, "idx", 1, 1000));
  o.need = r.RequiredInt(a.values, "NumNeed", 1, 1000);
  // Only the form is checked here. A flag may name an opening further down the list, so whether it
  // exists is left to CheckNeeds.
  if (a.values.contains("requires")) {
    const nlohmann::json& needs = a.values["requires"];
    if (!needs.is_array()) r.Fail("requires", "expected a list of opening flags");
    for (size_t i = 0; i < needs.size(); ++i) {
      if (!needs[i].is_string()) r.Fail("requires/" + std::to_string(i), "expected an opening flag");
      o.needs.push_back(needs[i].get<std::string>());
    }
  }
  return o;
}

using Places = std::vector<std::pair<int, std::string>>;  // island and entry of each opening, for errors

// Appends to out.openings and places in step, so places[i] tells where openings[i] was written.
// The later checks index both with the same i and depend on this.
void ReadOpenings(const IslandLayout& layout, int islandCount, Progression& out, Places& places) {
  std::map<std::string, size_t> position;  // index of an anchor within its list
  for (const AnchorDef& a : layout.anchors) {
    // The position is counted before anchors that are no openings are skipped, and separately per
    // group: the third dorm is "/dorms/2" even with bus stops in between.
    const std::string where = "/" + a.group + "/" + std::to_string(position[a.group]++);
    std::optional<OpeningRule> o = OpeningOf(a, layout.island, where);
    if (!o) continue;
    const Reader r(layout.island, where);
    if (a.values.contains("countsToward")) o->countsToward = r.Int(a.values, "countsToward", 1, islandCount);
    const char* slotKey = SlotKey(a.group);
    // out already holds the earlier islands' openings, so a slot must be unique for its kind
    // across the islands, not just within this one.
    if (out.Opening(o->kind, o->slot)) r.Fail(slotKey, "a second opening with slot " + std::to_string(o->slot));
    out.openings.push_back(std::move(*o));
    places.emplace_back(layout.island, where);
  }
}

/// What the ports of island n - 1 cost, part by part.
std::vector<int> PortCosts(const IslandLayout& previous, int opens) {
  std::vector<int> costs;
  // Keyed by part number, so the costs come out as part 1, 2, 3 whatever the order in the file.
  // Parts 1, 2, 2 leave two entries, and ReadProgression refuses that count.
  std::map<int, int> byPart;
  size_t i = 0;
  for (const AnchorDef& a : previous.anchors) {
    if (a.group != "portParts") continue;
    const Reader r(previous.island, "/portParts/" + std::to_string(i++));
    if (a.values.value("opens", 0) != opens) continue;
    byPart[r.RequiredInt(a.values, "idx", 1, 3)] = r.RequiredInt(a.values, "cost", 1, 1000000);
  }
  for (const auto& [part, cost] : byPart) costs.push_back(cost);
  return costs;
}

/// The slots of an island's money tables by their idx; a slot is one table's across the islands (taken).
std::vector<int> MoneyTables(const IslandLayout& layout, std::set<int>& taken) {
  // Sorted by idx, so that in the result entry 0 is the slot of the table with idx 1, entry 1 that
  // of idx 2, and so on.
  std::map<int, int> byIdx;
  size_t i = 0;
  for (const AnchorDef& a : layout.anchors) {
    if (a.group != "moneyTables") continue;
    const Reader r(layout.island, "/moneyTables/" + std::to_string(i++));
    const int slot = r.RequiredInt(a.values, "num", 1, 1000), idx = r.RequiredInt(a.values, "idx", 1, 1000);
    if (!taken.insert(slot).second) r.Fail("num", "a second money table with slot " + std::to_string(slot));
    byIdx[idx] = slot;
  }
  std::vector<int> slots;
  for (const auto& [idx, slot] : byIdx) {
    // With idx 1, 2 and 4, two slots are stored when 4 comes up; 3 was expected, so the list is
    // refused.
    if (idx != static_cast<int>(slots.size()) + 1)
      throw Problem{layout.island, "/moneyTables", "idx must run 1, 2, 3, ... without gaps"};
    slots.push_back(slot);
  }
  return slots;
}

/// A port part opens the island after its own and is part 1 to 3; the last island has no port.
void CheckPorts(const IslandLayout& layout, int islandCount) {
  const int next = layout.island + 1;
  size_t i = 0;
  for (const AnchorDef& a : layout.anchors) {
    if (a.group != "portParts") continue;
    const Reader r(layout.island, "/portParts/" + std::to_string(i++));
    if (next > islandCount) r.Fail("opens", "the last island has no port: there is no island after it");
    if (!a.values.contains("opens") || !a.values["opens"].is_number_integer() ||
        a.values["opens"].get<long long>() != next)
      r.Fail("opens",
             "a port on island " + std::to_string(layout.island) + " opens the next island, " + std::to_string(next));
    // Read for its range check alone; PortCosts reads the number again when it collects the costs.
    r.RequiredInt(a.values, "idx", 1, 3);
  }
}

/// A gate leads to the next island, or back to the previous one when marked so.
void CheckGates(const IslandLayout& layout, int islandCount) {
  size_t i = 0;
  for (const AnchorDef& a : layout.anchors) {
    if (a.group != "gates") continue;
    const Reader r(layout.island, "/gates/" + std::to_string(i++));
    if (a.values.contains("back") && !a.values["back"].is_boolean()) r.Fail("back", "expected true or false");
    const bool back = a.values.value("back", false);
    // On island 1 of 3 a plain gate must lead to 2, while a gate marked back gives 0 and is
    // refused below.
    const int to = layout.island + (back ? -1 : 1);
    if (to < 1 || to > islandCount)
      r.Fail(back ? "back" : "to", std::string("island ") + std::to_string(layout.island) + " has no " +
                                       (back ? "previous" : "next") + " island for a gate to lead to");
    // The two branches mix an existing value and a temporary, so the result is a copy that the
    // const reference keeps alive. A missing "to" becomes a null value and fails the integer test.
    const nlohmann::json& target = a.values.contains("to") ? a.values["to"] : nlohmann::json();
    if (!target.is_number_integer() || target.get<long long>() != to)
      r.Fail("to", "this gate leads " + std::string(back ? "back to island " : "on to island ") + std::to_string(to));
  }
}

/// Each counted opening raises its own island's counter, an island counts all of its openings or none, and the
/// way on opens at no more openings than count toward it.
void CheckCounting(const Progression& rules, const Places& places) {
  for (const IslandRules& island : rules.islands) {
    int openings = 0, counted = 0;
    for (size_t i = 0; i < rules.openings.size(); ++i) {
      const OpeningRule& o = rules.openings[i];
      if (o.island != island.island) continue;
      ++openings;
      if (o.countsToward == 0) continue;
      if (o.countsToward != o.island)
        throw Problem{o.island, places[i].second + "/countsToward",
                      "an opening counts toward its own island, " + std::to_string(o.island) + ", or none"};
      ++counted;
    }
    // Some openings count and some do not: the loop looks for the first one that does not, so that
    // the error can point to it.
    if (counted > 0 && counted < openings)
      for (size_t i = 0; i < rules.openings.size(); ++i)
        if (rules.openings[i].island == island.island && rules.openings[i].countsToward == 0)
          throw Problem{island.island, places[i].second + "/countsToward",
                        "missing: the island's other openings count toward it, so this one must too"};
    // With 5 counted openings a wayOpensAt of 6 could not be reached by opening things, so it is
    // refused; 5 is still allowed.
    if (island.wayOpensAt > counted)
      throw Problem{island.island, "/progression/wayOpensAt",
                    "the way opens after " + std::to_string(island.wayOpensAt) + " counted openings, but only " +
                        std::to_string(counted) + " count toward island " + std::to_string(island.island)};
  }
}

/// The openings of an island never need more units of a kind than its price list sells.
void CheckAffordable(const Progression& rules, const Places& places) {
  for (const IslandRules& island : rules.islands) {
    size_t recruiters = 0, guards = 0;
    for (size_t i = 0; i < rules.openings.size(); ++i) {
      const OpeningRule& o = rules.openings[i];
      if (o.island != island.island) continue;
      // Bus stops use up recruiters; the other kinds of opening use up guards.
      const bool stop = o.kind == OpeningKind::BusStop;
      // A reference to one of the two running totals, so needs add up over the island. With 5
      // guard prices and three dorms needing 2 each, the totals are 2, 4 and 6, and the third dorm
      // is reported.
      size_t& used = stop ? recruiters : guards;
      const size_t sold = stop ? island.recruiterPrices.size() : island.guardPrices.size();
      used += static_cast<size_t>(o.need);
      if (used > sold)
        throw Problem{o.island, places[i].second + "/NumNeed",
                      "the island's openings need " + std::to_string(used) + (stop ? " recruiters" : " guards") +
                          " up to here, but its " + (stop ? "recruiterPrices" : "guardPrices") + " sell " +
                          std::to_string(sold)};
    }
  }
}

/// Every required flag is an opening of the same island, and no opening waits, directly or through others, for
/// itself: such an opening could never be offered.
void CheckNeeds(const Progression& rules, const Places& places) {
  // Maps a flag to its opening's index, which is valid in rules.openings and in places alike.
  std::map<std::string, size_t> byFlag;
  for (size_t i = 0; i < rules.openings.size(); ++i) byFlag[rules.openings[i].flag] = i;
  // This pass must finish before the walk below, which looks flags up with at and relies on their
  // being known.
  for (size_t i = 0; i < rules.openings.size(); ++i)
    for (size_t n = 0; n < rules.openings[i].needs.size(); ++n) {
      const std::string& need = rules.openings[i].needs[n];
      const std::string entry = places[i].second + "/requires/" + std::to_string(n);
      const auto found = byFlag.find(need);
      if (found == byFlag.end()) throw Problem{places[i].first, entry, "\"" + need + "\" is no opening's flag"};
      const OpeningRule& other = rules.openings[found->second];
      if (other.island != rules.openings[i].island)
        throw Problem{places[i].first, entry,
                      "\"" + need + "\" stands on island " + std::to_string(other.island) +
                          "; an opening requires openings of its own island"};
    }
  // Depth-first walk: an edge back to an opening still on the path closes a cycle.
  enum class Mark { New, OnPath, Done };
  // New is not reached yet, OnPath belongs to the chain being followed, and Done has been followed
  // to its end without a cycle.
  std::vector<Mark> marks(rules.openings.size(), Mark::New);
  // Held in a std::function because the lambda has to call itself by name.
  const std::function<void(size_t)> visit = [&](size_t i) {
    marks[i] = Mark::OnPath;
    const OpeningRule& o = rules.openings[i];
    for (size_t n = 0; n < o.needs.size(); ++n) {
      const size_t j = byFlag.at(o.needs[n]);
      // If A requires B and B requires A, the walk from A marks both OnPath, then finds A again
      // among B's needs; the error names B's entry.
      if (marks[j] == Mark::OnPath)
        throw Problem{places[i].first, places[i].second + "/requires/" + std::to_string(n),
                      j == i ? "\"" + o.flag + "\" requires itself, so it can never open"
                             : "\"" + o.needs[n] + "\" waits, through its own requirements, for \"" + o.flag +
                                   "\": neither can ever open"};
      if (marks[j] == Mark::New) visit(j);
    }
    // Keeps a shared requirement from looking like a cycle: when B and C both require A, the
    // second one finds A Done and moves on.
    marks[i] = Mark::Done;
  };
  for (size_t i = 0; i < rules.openings.size(); ++i)
    if (marks[i] == Mark::New) visit(i);
}

// Empty until Install fills it, which is what callers test to decide whether to load. The static
// inside the function is built on first use.
std::optional<Progression>& Loaded() {
  static std::optional<Progression> rules;
  return rules;
}

// The loaded rules' openings by kind and slot: buildings look theirs up every frame.
std::vector<std::vector<const OpeningRule*>>& OpeningIndex() {
  // The pointers lead into Loaded()->openings, so the index must be rebuilt when that list is
  // replaced, and the list must not grow or be reordered in between. UsePrices may run freely, as
  // it changes price lists only.
  static std::vector<std::vector<const OpeningRule*>> index;
  return index;
}

void IndexOpenings(const Progression& rules) {
  auto& index = OpeningIndex();
  // One row per kind, with the enum value as row number. Bridge must stay the highest value, or a
  // later kind would index past the end. The assignment also drops pointers into the previous
  // rules.
  index.assign(static_cast<size_t>(OpeningKind::Bridge) + 1, {});
  for (const OpeningRule& o : rules.openings) {
    // A negative slot cannot be an index; LoadedOpening searches the list for those instead.
    if (o.slot < 0) continue;
    auto& ofKind = index[static_cast<size_t>(o.kind)];
    // The slot is used as the index directly: slot 4 in a row of 2 grows it to 5, and unused slots
    // stay null.
    if (ofKind.size() <= static_cast<size_t>(o.slot)) ofKind.resize(static_cast<size_t>(o.slot) + 1, nullptr);
    if (!ofKind[static_cast<size_t>(o.slot)]) ofKind[static_cast<size_t>(o.slot)] = &o;  // the first, as Opening()
  }
}

const OpeningRule* LoadedOpening(OpeningKind kind, int slot) {
  // Called for its loading; the returned reference is not needed.
  if (!Loaded()) Rules();
  if (slot < 0) return Loaded()->Opening(kind, slot);
  const auto& ofKind = OpeningIndex()[static_cast<size_t>(kind)];
  // Null both for a slot past the end of the row and for a gap within it.
  return static_cast<size_t>(slot) < ofKind.size() ? ofKind[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

bool OpeningRule::Offered() const {
  // Equal sizes mean that Install has resolved the needs to profile values, or that there are
  // none, in which case the opening is offered at once. Otherwise the flags are looked up by name
  // below.
  if (needValues.size() == needs.size()) {
    for (const BoolAttrValue* need : needValues)
      if (!need->Value()) return false;
    return true;
  }
  for (const std::string& need : needs)
    if (!Game::User().Flag(need).Value()) return false;
  return true;
}

// Falls back to a lookup by key for a rule that has not gone through Install.
BoolAttrValue& OpeningRule::Flag() const { return flagValue ? *flagValue : Game::User().Flag(flag); }

// Null for an opening that does not count. Islands are numbered from 1 and counters from 0, so
// countsToward 2 uses counter 1.
IntAttrValue* OpeningRule::Counter() const {
  return countsToward > 0 ? Game::User().UnlockIslandCount(countsToward - 1) : nullptr;
}

bool IslandRules::WayOpen() const {
  const IntAttrValue* counter = Game::User().UnlockIslandCount(island - 1);
  // Without the first test a limit of 0 would be met by a counter of 0 and the way would stand
  // open from the start.
  return wayOpensAt > 0 && counter && counter->Value() >= wayOpensAt;
}

// Island n is taken from position n - 1, so the list must be in island order without gaps; other
// numbers give null.
const IslandRules* Progression::Island(int number) const {
  return number >= 1 && number <= IslandCount() ? &islands[static_cast<size_t>(number - 1)] : nullptr;
}

// A plain search, which also works on rules still being read, as ReadOpenings needs before an
// index exists.
const OpeningRule* Progression::Opening(OpeningKind kind, int slot) const {
  for (const OpeningRule& o : openings)
    if (o.kind == kind && o.slot == slot) return &o;
  return nullptr;
}

bool Progression::Counts(int island) const {
  for (const OpeningRule& o : openings)
    if (o.countsToward == island) return true;
  return false;
}

// Stops at the first problem found, so error describes one fault and no partly read rules get out.
std::optional<Progression> ReadProgression(const std::vector<IslandLayout>& layouts, ContentError& error) {
  Progression rules;
  Places places;
  // Shared by all the islands, so that MoneyTables can refuse a slot used on an earlier one.
  std::set<int> tableSlots;
  try {
    for (const IslandLayout& layout : layouts) {
      rules.islands.push_back(ReadIsland(layout));
      ReadOpenings(layout, static_cast<int>(layouts.size()), rules, places);
      CheckPorts(layout, static_cast<int>(layouts.size()));
      CheckGates(layout, static_cast<int>(layouts.size()));
      rules.islands.back().moneyTables = MoneyTables(layout, tableSlots);
    }
    // These three look at the complete list of openings and therefore wait until the loop over the
    // layouts is done.
    CheckNeeds(rules, places);
    CheckCounting(rules, places);
    CheckAffordable(rules, places);
    // Starts at the second island: port parts stand on the island before the one they open, and
    // the first has none before it. The costs are stored with the island being opened.
    for (size_t i = 1; i < layouts.size(); ++i) {
      rules.islands[i].portCosts = PortCosts(layouts[i - 1], layouts[i].island);
      if (rules.islands[i].portCosts.size() != 3)
        throw Problem{layouts[i - 1].island, "/portParts",
                      "expected parts 1 to 3 with a cost, opening island " + std::to_string(layouts[i].island)};
    }
  } catch (const Problem& p) {
    error = {(ContentRoot() / IslandLayoutPath(p.island)).string(), p.entry, p.what};
    return std::nullopt;
  }
  return rules;
}

const Progression& Rules() {
  if (!Loaded()) {
    ContentError error;
    auto layouts = LoadAllIslandLayouts(error);
    auto rules = layouts ? ReadProgression(*layouts, error) : std::nullopt;
    if (!rules) spdlog::error("content error: {}", error.Message());
    // Empty rules are installed after a failed load too. That fills Loaded(), so later calls do
    // not read the files and log the error again.
    UseRules(rules ? std::move(*rules) : Progression{});
  }
  return *Loaded();
}

// Sets the working prices by passing the content prices through price. It starts from the content
// lists each time, so doubling 100 twice gives 200, not 400.
void UsePrices(const std::function<int(int)>& price) {
  if (!Loaded()) Rules();
  const auto raise = [&price](const std::vector<int>& from, std::vector<int>& to) {
    to.clear();
    // One price in, one price out: the list keeps its length, so the result of CheckAffordable
    // still holds.
    for (int base : from) to.push_back(price(base));
  };
  for (IslandRules& island : Loaded()->islands) {
    raise(island.contentRecruiterPrices, island.recruiterPrices);
    raise(island.contentGuardPrices, island.guardPrices);
  }
}

bool EveryIslandOpen() {
  const Progression& rules = Rules();
  // After a failed load there are no openings, and the loop below would then report everything as
  // open.
  if (rules.openings.empty()) return false;
  for (const OpeningRule& o : rules.openings)
    if (!o.Flag().Value()) return false;
  return true;
}

// Entry i belongs to the island at position i in the rules; CurrencyColors and CurrencyNames keep
// the same order, so one index serves the three lists.
std::vector<std::string> CurrencyIcons() {
  std::vector<std::string> icons;
  for (const IslandRules& island : Rules().islands) icons.push_back(island.look.coinIcon);
  return icons;
}

std::vector<glm::vec4> CurrencyColors() {
  std::vector<glm::vec4> colors;
  for (const IslandRules& island : Rules().islands) colors.push_back(island.look.coinColor);
  return colors;
}

std::vector<std::string> CurrencyNames() {
  std::vector<std::string> names;
  for (const IslandRules& island : Rules().islands) names.push_back(island.look.currency);
  return names;
}

// Null when no opening has this kind and slot, so callers must test the result.
BoolAttrValue* OpeningFlag(OpeningKind kind, int slot) {
  const OpeningRule* o = LoadedOpening(kind, slot);
  return o ? &o->Flag() : nullptr;
}

bool OpeningOffered(OpeningKind kind, int slot) {
  const OpeningRule* o = LoadedOpening(kind, slot);
  return o && o->Offered();
}

bool OpenedBeyondFirstIsland() {
  for (const OpeningRule& o : Rules().openings)
    if (o.island > 1 && o.Flag().Value()) return true;
  return false;
}

// Takes the rules as a parameter instead of calling Rules(), because Install needs the result
// before its rules are stored.
std::vector<IslandDefaults> ProfileIslands(const Progression& rules) {
  std::vector<IslandDefaults> islands;
  for (const IslandRules& island : rules.islands) {
    IslandDefaults& defaults = islands.emplace_back();
    defaults.startCash = island.startCash;
    defaults.portCosts = island.portCosts;
    defaults.moneyTables = island.moneyTables;
    for (const OpeningRule& o : rules.openings)
      if (o.island == island.island) defaults.openings.push_back(o.flag);
  }
  return islands;
}

namespace {

// The order matters: defaults first, then the store, the profile, the links to its values and last
// the index.
void Install(Progression rules, bool loadProfile) {
  // Must come before the move below, which empties rules.
  const std::vector<IslandDefaults> islands = ProfileIslands(rules);
  Loaded() = std::move(rules);
  if (loadProfile) Game::LoadUser(islands);
  else if (!islands.empty()) Game::User().SetIslands(islands);
  // Buildings ask every frame; the profile's values are looked up by key once.
  for (OpeningRule& o : Loaded()->openings) {
    // Resolved after the profile has been loaded or given its islands, and on the stored openings,
    // since those are the ones LoadedOpening hands out.
    o.flagValue = &Game::User().Flag(o.flag);
    // Rules copied from an installed set may bring old pointers along. Leaving them would also
    // make the count differ from needs, which Offered compares.
    o.needValues.clear();
    for (const std::string& need : o.needs) o.needValues.push_back(&Game::User().Flag(need));
  }
  // Done on the stored rules, not the parameter, because the index keeps the addresses of their
  // openings.
  IndexOpenings(*Loaded());
}

}  // namespace

// Swaps the rules under the current profile, which is only told the new islands; with no islands
// it is not told at all.
void UseRules(Progression rules) { Install(std::move(rules), false); }

// Loads the player's profile together with the rules, with the islands' values as its defaults.
void StartWithRules(Progression rules) { Install(std::move(rules), true); }

}  // namespace GGame
