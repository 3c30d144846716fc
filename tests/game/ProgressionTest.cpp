/*
 * Checks the island rules read from content: their values on the real islands, the errors for
 * broken copies, and whether start cash is enough to get going. Layouts are loaded first and then
 * turned into a Progression, with one ContentError carrying the failure of either step. The
 * refusal test writes patched copies of the island files to a temporary folder and compares the
 * error's file, entry and message. ContentRoot() is shared by the whole process, so a test that
 * points it elsewhere puts it back right after loading, before a check can end the test.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/core/Content.h"
#include "game/core/IslandLayout.h"
#include "game/core/Progression.h"
#include "game/core/Season.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

// Runs both steps of reading the rules. If the layouts fail to load, the second step is skipped
// and `error` keeps the first step's message, so a caller can print it without knowing which step
// failed.
std::optional<Progression> Load(ContentError& error) {
  auto layouts = LoadAllIslandLayouts(error);
  return layouts ? ReadProgression(*layouts, error) : std::nullopt;
}

// The shipped islands against the game's design: a wrong edit of a threshold, a bus road, a price list, a need, a
// requirement or a counter fails here.
TEST(Progression, ShippedIslandsHoldTheDesignedRules) {
  ContentError error;
  const auto rules = Load(error);
  ASSERT_TRUE(rules) << error.Message();
  // Asserted rather than expected, because the results of Island(1) to Island(6) are dereferenced
  // below without a null check.
  ASSERT_EQ(rules->IslandCount(), 6);
  struct IslandCase {
    int wayOpensAt;
    glm::vec3 from, getOff;
    float yaw;  // the buses face their stop: -x on islands 1 and 3, -z on island 2
    bool alongZ;
    // The n-th hire on an island pays the n-th price, so order and length both matter. Prices need
    // not rise: island 3's last guard costs 58 after one at 163.
    std::vector<int> recruiters, guards;
  };
  const IslandCase islands[] = {
      {6,
       {20, -0.3f, -12},
       {-20, 0, 3},
       -90,
       false,
       {13, 14, 51, 53, 53},
       {10, 12, 13, 14, 16, 18, 31, 35, 38, 42, 49, 53, 56, 60}},
      {9,
       {12, -0.3f, 20},
       {-3, 0, -20},
       180,
       true,
       {12, 13, 42, 45, 48, 51},
       {11, 12, 14, 15, 72, 75, 78, 81, 84, 87, 90, 93, 96, 99}},
      {9,
       {20, -0.3f, -12},
       {-20, 0, 3},
       -90,
       false,
       {17, 25, 100, 125, 150, 163, 175},
       {18, 18, 19, 20, 65, 68, 70, 73, 75, 88, 100, 113, 138, 150, 163, 58}},
  };
  // Island numbers start at 1 and the table at 0, hence n - 1. EXPECT lets one run report the
  // differences on all three islands.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("island " + std::to_string(n));
    const IslandCase& c = islands[n - 1];
    const IslandRules& got = *rules->Island(n);
    EXPECT_EQ(got.wayOpensAt, c.wayOpensAt);
    EXPECT_EQ(got.road.from, c.from);
    EXPECT_EQ(got.road.getOff, c.getOff);
    EXPECT_EQ(got.road.yaw, c.yaw);
    EXPECT_EQ(got.road.alongZ, c.alongZ);
    EXPECT_EQ(got.recruiterPrices, c.recruiters);
    EXPECT_EQ(got.guardPrices, c.guards);
  }
  // Islands 4 to 6: the last has no way on; island 4's port is priced from island 3's.
  EXPECT_EQ(rules->Island(6)->wayOpensAt, 0);
  EXPECT_EQ(rules->Island(4)->portCosts, (std::vector<int>{300, 400, 500}));
  using K = OpeningKind;
  struct Case {
    K kind;
    // Slots run on across islands for each kind, while the number in the flag restarts: bus stop
    // slot 3 is the first stop of island 2, "UnLockBustop2_1".
    int slot;
    const char* flag;
    std::vector<std::string> needs;
    // The island whose way on this opening helps to open. Six rows count toward island 1, which
    // matches its wayOpensAt of 6; islands 2 and 3 have nine rows each and a threshold of 9.
    int countsToward;
    int need;
  };
  const Case cases[] = {
      {K::BusStop, 1, "UnLockBustop1", {}, 1, 2},
      {K::BusStop, 2, "UnLockBustop2", {"UnLockDalgona1"}, 1, 2},
      {K::Dorm, 1, "UnLockDorm1", {"UnLockBustop1"}, 1, 3},
      {K::Dorm, 2, "UnLockDorm2", {"UnLockDalgona1"}, 1, 3},
      {K::Wooden, 1, "UnLockWooden1", {"UnLockDorm1"}, 1, 3},
      {K::Dalgona, 1, "UnLockDalgona1", {"UnLockWooden1"}, 1, 3},
      {K::BusStop, 3, "UnLockBustop2_1", {}, 2, 2},
      {K::BusStop, 4, "UnLockBustop2_2", {"UnLockDorm2_1", "UnLockBustop2_1", "UnLockBridge2_1"}, 2, 2},
      {K::BusStop, 5, "UnLockBustop2_3", {"UnLockDalgona2_1"}, 2, 2},
      {K::Dorm, 3, "UnLockDorm2_1", {}, 2, 2},
      {K::Dorm, 4, "UnLockDorm2_2", {"UnLockDorm2_1", "UnLockBustop2_1", "UnLockBridge2_1"}, 2, 3},
      {K::Dorm, 5, "UnLockDorm2_3", {"UnLockDalgona2_1"}, 2, 3},
      {K::Wooden, 2, "UnLockWooden2_1", {"UnLockDalgona2_1"}, 2, 2},
      {K::Dalgona, 2, "UnLockDalgona2_1", {"UnLockDorm2_2"}, 2, 3},
      {K::Bridge, 1, "UnLockBridge2_1", {}, 2, 1},
      {K::BusStop, 6, "UnLockBustop3_1", {}, 3, 2},
      {K::BusStop, 7, "UnLockBustop3_2", {"UnLockDalgona3_1"}, 3, 2},
      {K::BusStop, 8, "UnLockBustop3_3", {"UnLockWooden3_1"}, 3, 3},
      {K::Dorm, 6, "UnLockDorm3_1", {}, 3, 3},
      {K::Dorm, 7, "UnLockDorm3_2", {"UnLockDalgona3_1"}, 3, 3},
      {K::Dorm, 8, "UnLockDorm3_3", {"UnLockWooden3_1"}, 3, 3},
      {K::Wooden, 3, "UnLockWooden3_1", {"UnLockDorm3_2", "UnLockBustop3_2"}, 3, 3},
      {K::Dalgona, 3, "UnLockDalgona3_1", {"UnLockDorm3_1", "UnLockBustop3_1", "UnLockBridge3_1"}, 3, 2},
      {K::Bridge, 2, "UnLockBridge3_1", {}, 3, 2},
  };
  // The loop below looks up only the openings listed here, so an extra one in the content would go
  // unnoticed without this count. ssize keeps both sides of the comparison signed.
  EXPECT_EQ(
      std::count_if(rules->openings.begin(), rules->openings.end(), [](const OpeningRule& o) { return o.island <= 3; }),
      std::ssize(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    const OpeningRule* o = rules->Opening(c.kind, c.slot);
    // Ends the test on a missing opening, since the lines after it read through the pointer.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->flag, c.flag);
    EXPECT_EQ(o->needs, c.needs);
    EXPECT_EQ(o->countsToward, c.countsToward);
    EXPECT_EQ(o->need, c.need);
  }
}

// A copy of a content folder's islands with one value changed (or removed, for a null value).
struct Patch {
  int island;
  // A JSON pointer into that island's file, such as "/busStops/1/requires/0" for the first
  // requirement of the second stop.
  const char* pointer;
  nlohmann::json value;
};

// Copies islands from number 1 up to the first number without a file, so the numbering in `from`
// must have no gaps. Only island files are written; a reader that needs other content would not
// find it under `to`.
void WriteIslands(const std::filesystem::path& from, const std::filesystem::path& to, const Patch& patch) {
  std::filesystem::create_directories(to / "islands");
  for (int n = 1; std::filesystem::exists(from / IslandLayoutPath(n)); ++n) {
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(from / IslandLayoutPath(n)));
    if (n == patch.island) {
      const nlohmann::json::json_pointer at(patch.pointer);
      // Erasing goes through the parent, by key, so a null patch must point at a member of an
      // object; nlohmann's erase by key throws on an array.
      if (patch.value.is_null()) doc[at.parent_pointer()].erase(at.back());
      else doc[at] = patch.value;
    }
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the loader opens it.
    std::ofstream(to / IslandLayoutPath(n)) << doc.dump(2);
  }
}

TEST(Progression, BadRulesAreRefusedNamingTheFileAndTheEntry) {
  struct Case {
    const char* content;  // "shipped" or "four"
    Patch patch;
    // Compared whole with the error's entry, while `says` only has to occur somewhere in the
    // message, so the wording around it may change.
    const char* entry;
    const char* says;
  };
  // The entry named is not always the one patched. Making the first stop require UnLockWooden1
  // closes a ring, as the room needs UnLockDorm1 and the dorm needs UnLockBustop1, and it is
  // reported at the dorm. Some limits are sums: raising /rooms/1/NumNeed to 6 makes island 1 need
  // 3 + 3 + 3 + 6 = 15 guards against 14 prices. A braced single string becomes a one-element JSON
  // array.
  const Case cases[] = {
      {"shipped", {1, "/progression", nullptr}, "/progression", "missing"},
      {"shipped", {1, "/progression/speed", 3}, "/progression/speed", "unknown rule"},
      {"shipped", {2, "/progression/wayOpensAt", 0}, "/progression/wayOpensAt", "from 1 to"},
      {"shipped", {1, "/progression/busRoad/along", "y"}, "/progression/busRoad/along", "\"x\" or \"z\""},
      {"shipped",
       {2, "/progression/busRoad/from", nlohmann::json::array({1, 2})},
       "/progression/busRoad/from",
       "three numbers"},
      {"shipped",
       {2, "/progression/recruiterPrices", nlohmann::json::array()},
       "/progression/recruiterPrices",
       "list of prices"},
      {"shipped", {3, "/progression/guardPrices/3", "20"}, "/progression/guardPrices/3", "price"},
      {"shipped", {1, "/progression/startCash", nullptr}, "/progression/startCash", "missing"},
      {"shipped", {2, "/progression/startCash", -5}, "/progression/startCash", "from 0 to"},
      {"shipped", {1, "/busStops/1/requires/0", "UnLockNothing"}, "/busStops/1/requires/0", "no opening's flag"},
      {"shipped", {2, "/dorms/1/requires", "UnLockDorm2_1"}, "/dorms/1/requires", "list"},
      {"shipped", {1, "/dorms/0/countsToward", 7}, "/dorms/0/countsToward", "from 1 to 6"},
      {"shipped", {3, "/busStops/0/BusStopIdx", 5}, "/busStops/0/BusStopIdx", "a second opening"},
      {"shipped", {2, "/busStops/1/islandNum", 2}, "/busStops/1/islandNum", "from 1 to 1"},
      {"shipped", {1, "/busStops/0/islandNum", nullptr}, "/busStops/0/islandNum", "missing"},
      {"shipped", {3, "/rooms/2/slot", nullptr}, "/rooms/2/slot", "missing"},
      {"shipped", {2, "/moneyTables/1/num", 2}, "/moneyTables/1/num", "a second money table with slot 2"},
      {"shipped", {1, "/portParts/0/cost", nullptr}, "/portParts/0/cost", "missing"},
      {"four", {4, "/progression/startCash", nullptr}, "/progression/startCash", "missing"},
      {"four", {3, "/portParts/2/cost", nullptr}, "/portParts/2/cost", "missing"},
      {"four", {3, "/portParts/2/opens", 5}, "/portParts/2/opens", "opens the next island, 4"},
      // Contradictions that would leave an opening, a way or a gate that can never be used.
      {"shipped", {1, "/dorms/0/requires", {"UnLockDorm1"}}, "/dorms/0/requires/0", "requires itself"},
      {"shipped", {1, "/rooms/1/requires", {"UnLockBustop2"}}, "/rooms/1/requires/0", "neither can ever open"},
      {"shipped", {1, "/busStops/0/requires", {"UnLockWooden1"}}, "/dorms/0/requires/0", "neither can ever open"},
      {"shipped", {2, "/busStops/0/requires", {"UnLockDorm1"}}, "/busStops/0/requires/0", "stands on island 1"},
      {"shipped", {1, "/progression/wayOpensAt", 7}, "/progression/wayOpensAt", "only 6 count toward island 1"},
      {"shipped", {1, "/rooms/0/NumNeed", 0}, "/rooms/0/NumNeed", "from 1 to"},
      {"shipped", {2, "/dorms/1/NumNeed", -3}, "/dorms/1/NumNeed", "from 1 to"},
      {"shipped", {1, "/busStops/1/NumNeed", "two"}, "/busStops/1/NumNeed", "whole number"},
      {"shipped",
       {1, "/rooms/1/NumNeed", 6},
       "/rooms/1/NumNeed",
       "need 15 guards up to here, but its guardPrices sell 14"},
      {"shipped", {2, "/busStops/0/NumNeed", 7}, "/busStops/0/NumNeed", "recruiterPrices sell 6"},
      {"shipped", {1, "/dorms/0/countsToward", 2}, "/dorms/0/countsToward", "its own island, 1"},
      {"shipped", {2, "/rooms/2/countsToward", nullptr}, "/rooms/2/countsToward", "other openings count toward it"},
      {"shipped", {6, "/dorms/0/countsToward", nullptr}, "/dorms/0/countsToward", "other openings count toward it"},
      {"shipped", {1, "/portParts/0/opens", 1}, "/portParts/0/opens", "opens the next island, 2"},
      {"shipped", {2, "/portParts/1/opens", 99}, "/portParts/1/opens", "opens the next island, 3"},
      {"shipped",
       {6, "/portParts", {{{"idx", 1}, {"pos", {0, 0, 0}}, {"opens", 7}}}},
       "/portParts/0/opens",
       "the last island has no port"},
      {"shipped", {1, "/gates/0/to", 99}, "/gates/0/to", "leads on to island 2"},
      {"shipped", {2, "/gates/1/to", 3}, "/gates/1/to", "leads back to island 1"},
      {"shipped", {6, "/gates/0/back", false}, "/gates/0/to", "no next island"},
  };
  // A copy, not a reference: ContentRoot() is assigned in the loop, and the original path is
  // needed to restore it.
  const std::filesystem::path shipped = ContentRoot();
  const std::filesystem::path four = CROWD_FOUR_ISLANDS_DIR;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.content) + " island " + std::to_string(c.patch.island) + " " + c.patch.pointer);
    // A new folder for each case, so that islands 5 and 6 of a six-island copy cannot linger in a
    // later four-island one.
    TempDir dir;
    // Wrapped in std::string to compare the text; comparing two const char* would compare
    // addresses.
    WriteIslands(std::string(c.content) == "four" ? four : shipped, dir.Path(), c.patch);
    ContentRoot() = dir.Path();
    ContentError error;
    EXPECT_FALSE(Load(error));
    ContentRoot() = shipped;
    // The error must name the patched island's file even when the clash is with another island:
    // stop slot 5 given to island 3 is already taken on island 2, yet island 3 is blamed.
    EXPECT_EQ(error.path, (dir.Path() / IslandLayoutPath(c.patch.island)).string());
    EXPECT_EQ(error.entry, c.entry);
    EXPECT_NE(error.what.find(c.says), std::string::npos) << error.Message();
  }
}

// An island starts with no income: its start cash must buy a stop, a dorm and a room (in the order their
// requirements allow, hires at the list's prices) before anything is earned, or the island can never go on.
// In every season: a later one raises the start cash with the prices.
TEST(Progression, EachIslandsStartCashOpensItsFirstRoom) {
  ContentError error;
  const auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  const auto rules = ReadProgression(*layouts, error);
  ASSERT_TRUE(rules) << error.Message();
  const auto seasons = ReadSeasonRules(error);
  ASSERT_TRUE(seasons) << error.Message();
  for (int season = 1; season <= 4; ++season)
    for (const IslandLayout& layout : *layouts) {
      // A copy, so that each season raises the base prices afresh instead of raising those of the
      // season before.
      IslandRules island = *rules->Island(layout.island);
      const auto raise = [&](int base) { return SeasonPrice(*seasons, season, base); };
      island.startCash = raise(island.startCash);
      // The results go back into a vector of ints, so fractions are dropped and cash and prices
      // may not grow in exact proportion. That is why each season is played through separately.
      std::ranges::transform(island.recruiterPrices, island.recruiterPrices.begin(), raise);
      std::ranges::transform(island.guardPrices, island.guardPrices.begin(), raise);
      SCOPED_TRACE("season " + std::to_string(season) + ", island " + std::to_string(layout.island));
      struct Opening {
        std::string flag;
        std::vector<std::string> needs;
        // How many people must be hired to open it; `recruiters` below selects which price list
        // they are hired from.
        int units;
        bool recruiters, room;
      };
      std::vector<Opening> openings;
      for (const AnchorDef& a : layout.anchors) {
        const bool stop = a.group == "busStops", room = a.group == "rooms";
        if (!stop && !room && a.group != "dorms") continue;
        const std::string kind = stop ? "Bustop" : room ? a.values.value("kind", "") : "Dorm";
        // Rebuilds the flag in the form that `requires` uses, or no requirement would ever match
        // an opened flag. Stop idx 1 gives "UnLockBustop1" on island 1 and "UnLockBustop2_1" on
        // island 2.
        openings.push_back({"UnLock" + kind + (layout.island == 1 ? "" : std::to_string(layout.island) + "_") +
                                std::to_string(a.values.value("idx", 0)),
                            a.values.value("requires", std::vector<std::string>{}), a.values.value("NumNeed", 0), stop,
                            room});
      }
      // On island 1 the requirements force one path. At base prices the stop costs 13 + 14 = 27,
      // the dorm 10 + 12 + 13 = 35 and the wooden room 14 + 16 + 18 = 48, so 110 cash is needed.
      int cash = island.startCash;
      size_t recruiters = 0, guards = 0;
      std::set<std::string> open;
      bool roomOpen = false;
      // Each pass buys at most one opening. The loop ends when a room is open or a pass buys
      // nothing, so it cannot run longer than there are openings.
      for (bool bought = true; bought && !roomOpen;) {
        bought = false;
        // Takes the first opening that is allowed and affordable in layout order, not the
        // cheapest. Cash spent on a side opening can therefore fail the test even if another order
        // would have reached a room.
        for (const Opening& o : openings) {
          if (open.count(o.flag)) continue;
          bool offered = true;
          for (const std::string& need : o.needs) offered = offered && open.count(need);
          const std::vector<int>& prices = o.recruiters ? island.recruiterPrices : island.guardPrices;
          // A reference, so the hires made below advance the counter of the right list; openings
          // of the same kind share one run through the prices.
          size_t& hired = o.recruiters ? recruiters : guards;
          // The length check must come before the sum below, which indexes the list up to hired +
          // units - 1.
          if (!offered || hired + static_cast<size_t>(o.units) > prices.size()) continue;
          int cost = 0;
          for (int u = 0; u < o.units; ++u) cost += prices[hired + static_cast<size_t>(u)];
          if (cost > cash) continue;
          cash -= cost;
          hired += static_cast<size_t>(o.units);
          open.insert(o.flag);
          roomOpen = o.room;
          bought = true;
          // Starts again from the first opening, because the flag just set may allow one that was
          // passed over earlier.
          break;
        }
      }
      EXPECT_TRUE(roomOpen) << "stuck with " << cash << " cash after opening " << open.size();
    }
}

TEST(Progression, TheFourIslandContentAddsAnIslandFromDataOnly) {
  const std::filesystem::path shipped = ContentRoot();
  ContentRoot() = CROWD_FOUR_ISLANDS_DIR;
  ContentError error;
  const auto rules = Load(error);
  ContentRoot() = shipped;
  ASSERT_TRUE(rules) << error.Message();
  ASSERT_EQ(rules->IslandCount(), 4);
  // A threshold above 0 shows that island 3 now leads on, as the last island has 0.
  EXPECT_EQ(rules->Island(3)->wayOpensAt, 9);
  EXPECT_EQ(rules->Island(4)->portCosts, (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(rules->Island(4)->moneyTables, (std::vector<int>{9}));
  // The dorm is found by its slot, 9, while its flag carries the island and its number there, 4_1.
  const OpeningRule* dorm = rules->Opening(OpeningKind::Dorm, 9);
  ASSERT_NE(dorm, nullptr);
  EXPECT_EQ(dorm->flag, "UnLockDorm4_1");
  EXPECT_EQ(dorm->island, 4);
}

}  // namespace
}  // namespace GGame::test
