#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/core/IslandLayout.h"
#include "game/core/Progression.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

std::optional<Progression> Load(ContentError& error) {
  auto layouts = LoadAllIslandLayouts(error);
  return layouts ? ReadProgression(*layouts, error) : std::nullopt;
}

TEST(Progression, ShippedRulesKeepTheProfileKeysAndTheThresholds) {
  ContentError error;
  const auto rules = Load(error);
  ASSERT_TRUE(rules) << error.Message();
  ASSERT_EQ(rules->IslandCount(), 6);
  EXPECT_EQ(rules->Island(1)->wayOpensAt, 6);
  EXPECT_EQ(rules->Island(2)->wayOpensAt, 9);
  EXPECT_EQ(rules->Island(3)->wayOpensAt, 9);
  EXPECT_EQ(rules->Island(6)->wayOpensAt, 0);  // the last island has no way on
  EXPECT_EQ(rules->Island(4)->portCosts, (std::vector<int>{150, 200, 250}));
  EXPECT_TRUE(rules->Island(2)->road.alongZ);
  EXPECT_EQ(rules->Island(1)->recruiterPrices, (std::vector<int>{13, 14, 51, 53, 53}));
  struct Case {
    OpeningKind kind;
    int slot;
    const char* flag;
    std::vector<std::string> needs;
    int countsToward;
  };
  const Case cases[] = {
      {OpeningKind::BusStop, 2, "UnLockBustop2", {"UnLockDalgona1"}, 1},
      {OpeningKind::BusStop, 4, "UnLockBustop2_2", {"UnLockDorm2_1", "UnLockBustop2_1", "UnLockBridge2_1"}, 2},
      {OpeningKind::Dorm, 1, "UnLockDorm1", {"UnLockBustop1"}, 1},
      {OpeningKind::Dorm, 6, "UnLockDorm3_1", {}, 3},
      {OpeningKind::Wooden, 3, "UnLockWooden3_1", {"UnLockDorm3_2", "UnLockBustop3_2"}, 3},
      {OpeningKind::Dalgona, 2, "UnLockDalgona2_1", {"UnLockDorm2_2"}, 2},
      {OpeningKind::Bridge, 1, "UnLockBridge2_1", {}, 2},
      {OpeningKind::Bridge, 2, "UnLockBridge3_1", {}, 3},
      {OpeningKind::Bridge, 3, "UnLockBridge4_1", {"UnLockDorm4_1", "UnLockBustop4_1"}, 4},
      {OpeningKind::Wooden, 6, "UnLockWooden6_1", {"UnLockDorm6_1", "UnLockBustop6_1"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    const OpeningRule* o = rules->Opening(c.kind, c.slot);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->flag, c.flag);
    EXPECT_EQ(o->needs, c.needs);
    EXPECT_EQ(o->countsToward, c.countsToward);
  }
}

// A copy of a content folder's islands with one value changed (or removed, for a null value).
struct Patch {
  int island;
  const char* pointer;
  nlohmann::json value;
};

void WriteIslands(const std::filesystem::path& from, const std::filesystem::path& to, const Patch& patch) {
  std::filesystem::create_directories(to / "islands");
  for (int n = 1; std::filesystem::exists(from / IslandLayoutPath(n)); ++n) {
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(from / IslandLayoutPath(n)));
    if (n == patch.island) {
      const nlohmann::json::json_pointer at(patch.pointer);
      if (patch.value.is_null()) doc[at.parent_pointer()].erase(at.back());
      else doc[at] = patch.value;
    }
    std::ofstream(to / IslandLayoutPath(n)) << doc.dump(2);
  }
}

TEST(Progression, BadRulesAreRefusedNamingTheFileAndTheEntry) {
  struct Case {
    const char* content;  // "shipped" or "four"
    Patch patch;
    const char* entry;
    const char* says;
  };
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
      {"shipped", {1, "/progression/startCash", 500}, "/progression/startCash", "profile's cash"},
      {"shipped", {1, "/busStops/1/requires/0", "UnLockNothing"}, "/busStops/1/requires/0", "no opening's flag"},
      {"shipped", {2, "/dorms/1/requires", "UnLockDorm2_1"}, "/dorms/1/requires", "list"},
      {"shipped", {1, "/dorms/0/countsToward", 7}, "/dorms/0/countsToward", "from 1 to 6"},
      {"shipped", {3, "/busStops/0/BusStopIdx", 5}, "/busStops/0/BusStopIdx", "a second opening"},
      {"shipped", {2, "/busStops/0/idx", 4}, "/busStops/0/BusStopIdx", "\"UnLockBustop2_1\""},
      {"shipped", {2, "/busStops/1/islandNum", 2}, "/busStops/1/islandNum", "from 1 to 1"},
      {"shipped", {1, "/busStops/0/islandNum", nullptr}, "/busStops/0/islandNum", "missing"},
      {"shipped", {3, "/rooms/2/slot", nullptr}, "/rooms/2/slot", "missing"},
      {"shipped", {1, "/moneyTables/1/num", 3}, "/moneyTables/1/num", "\"MoneyTable1_2\""},
      {"shipped", {1, "/portParts/0/cost", 5}, "/portParts/0/cost", "profile says"},
      {"four", {4, "/progression/startCash", nullptr}, "/progression/startCash", "missing"},
      {"four", {3, "/portParts/2/cost", nullptr}, "/portParts/2/cost", "missing"},
      {"four", {3, "/portParts/2/opens", 5}, "/portParts", "parts 1 to 3 with a cost"},
  };
  const std::filesystem::path shipped = ContentRoot();
  const std::filesystem::path four = CROWD_FOUR_ISLANDS_DIR;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.content) + " island " + std::to_string(c.patch.island) + " " + c.patch.pointer);
    TempDir dir;
    WriteIslands(std::string(c.content) == "four" ? four : shipped, dir.Path(), c.patch);
    ContentRoot() = dir.Path();
    ContentError error;
    EXPECT_FALSE(Load(error));
    ContentRoot() = shipped;
    EXPECT_EQ(error.path, (dir.Path() / IslandLayoutPath(c.patch.island)).string());
    EXPECT_EQ(error.entry, c.entry);
    EXPECT_NE(error.what.find(c.says), std::string::npos) << error.Message();
  }
}

// An island after the third starts with no income: its start cash must buy a stop, a dorm and a room (in the order
// their requirements allow, hires at the list's prices) before anything is earned, or the island can never go on.
TEST(Progression, EachLaterIslandsStartCashOpensItsFirstRoom) {
  ContentError error;
  const auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  const auto rules = ReadProgression(*layouts, error);
  ASSERT_TRUE(rules) << error.Message();
  for (const IslandLayout& layout : *layouts) {
    const IslandRules& island = *rules->Island(layout.island);
    if (island.startCash == 0) continue;  // islands 1 to 3 start on the profile's cash and the tutorial
    SCOPED_TRACE("island " + std::to_string(layout.island));
    struct Opening {
      std::string flag;
      std::vector<std::string> needs;
      int units;
      bool recruiters, room;
    };
    std::vector<Opening> openings;
    for (const AnchorDef& a : layout.anchors) {
      const bool stop = a.group == "busStops", room = a.group == "rooms";
      if (!stop && !room && a.group != "dorms") continue;
      const std::string kind = stop ? "Bustop" : room ? a.values.value("kind", "") : "Dorm";
      openings.push_back(
          {"UnLock" + kind + std::to_string(layout.island) + "_" + std::to_string(a.values.value("idx", 0)),
           a.values.value("requires", std::vector<std::string>{}), a.values.value("NumNeed", 0), stop, room});
    }
    int cash = island.startCash;
    size_t recruiters = 0, guards = 0;
    std::set<std::string> open;
    bool roomOpen = false;
    for (bool bought = true; bought && !roomOpen;) {
      bought = false;
      for (const Opening& o : openings) {
        if (open.count(o.flag)) continue;
        bool offered = true;
        for (const std::string& need : o.needs) offered = offered && open.count(need);
        const std::vector<int>& prices = o.recruiters ? island.recruiterPrices : island.guardPrices;
        size_t& hired = o.recruiters ? recruiters : guards;
        if (!offered || hired + static_cast<size_t>(o.units) > prices.size()) continue;
        int cost = 0;
        for (int u = 0; u < o.units; ++u) cost += prices[hired + static_cast<size_t>(u)];
        if (cost > cash) continue;
        cash -= cost;
        hired += static_cast<size_t>(o.units);
        open.insert(o.flag);
        roomOpen = o.room;
        bought = true;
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
  EXPECT_EQ(rules->Island(3)->wayOpensAt, 9);
  EXPECT_EQ(rules->Island(4)->portCosts, (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(rules->Island(4)->moneyTables, (std::vector<int>{9}));
  const OpeningRule* dorm = rules->Opening(OpeningKind::Dorm, 9);
  ASSERT_NE(dorm, nullptr);
  EXPECT_EQ(dorm->flag, "UnLockDorm4_1");
  EXPECT_EQ(dorm->island, 4);
}

}  // namespace
}  // namespace GGame::test
