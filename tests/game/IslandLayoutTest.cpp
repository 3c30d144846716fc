/*
 * Checks island layout loading from both sides: the shipped layouts must load with the anchors and
 * looks expected of them, and a broken document must be refused with the path of the entry at
 * fault. Failures come back through a ContentError that the caller passes in. The second test
 * swaps the shared content root for a temporary directory, so it has to put the old root back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

#include "game/core/Content.h"
#include "game/core/IslandLayout.h"
#include "tests/prefs/TempDir.h"

namespace GGame::test {
namespace {

TEST(IslandLayout, ShippedLayoutsLoadWithTheirAnchors) {
  ContentError error;
  auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  // Fatal on purpose: the fixed indexes below, up to 5, are valid only with six layouts.
  ASSERT_EQ(layouts->size(), 6u);
  const IslandLayout& first = (*layouts)[0];
  for (const char* name : {"BusStop1", "Dorm1", "WoodenGame1", "MoneyTable1", "HireSpot1", "PortPart3", "Gate1"})
    EXPECT_NE(first.Find(name), nullptr) << name;
  // The fallback of 0 makes a missing NumNeed fail the comparison with 2.
  EXPECT_EQ(first.Find("BusStop1")->values.value("NumNeed", 0), 2);
  EXPECT_NE((*layouts)[2].Find("PortPart1"), nullptr);  // island 3's port opens island 4
  EXPECT_EQ((*layouts)[5].Find("PortPart1"), nullptr);  // the last island has no port
  // Islands 1 to 3 keep the currency they always had; each later island has a currency of its own.
  std::set<std::pair<std::string, std::array<float, 4>>> currencies;
  for (const IslandLayout& layout : *layouts) {
    // Copied into an array below because glm::vec4 has no ordering, which std::set needs.
    const glm::vec4 c = layout.look.coinColor;
    currencies.insert({layout.look.coinIcon, {c.r, c.g, c.b, c.a}});
  }
  // The set drops duplicates, so two islands sharing both icon and colour would leave 5 entries
  // against 6 layouts.
  EXPECT_EQ(currencies.size(), layouts->size());
  EXPECT_EQ((*layouts)[0].look.coinIcon, "icon_cash");
  EXPECT_EQ((*layouts)[1].look.coinIcon, "icon_gem");
  EXPECT_EQ((*layouts)[2].look.coinIcon, "icon_pearl");
}

TEST(IslandLayout, MalformedEntriesAreNamed) {
  struct Case {
    const char* doc;
    const char* entry;
  };
  const Case cases[] = {
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "dorms": [{"idx": 1}]})", "/dorms/0/pos"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0], "back": [0,0,0]})", "/start"},
      {R"({"island": 0, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0]})", "/island"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "dorm": []})", "/dorm"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0],
           "rooms": [{"kind": "Pool", "idx": 1, "pos": [0,0,0]}]})",
       "/rooms/0/kind"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0],
           "busStops": [{"idx": 1, "pos": [0,0,0]}, {"idx": 1, "pos": [1,0,0]}]})",
       "/busStops/1"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "look": 3})", "/look"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "look": {"coin": "x"}})", "/look/coin"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "look": {"coinIcon": ""}})",
       "/look/coinIcon"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "look": {"ground": "#12345"}})",
       "/look/ground"},
      {R"({"island": 1, "origin": [0,0,0], "start": [0,0,0], "back": [0,0,0], "look": {"ground": [0.5, 2, 0]}})",
       "/look/ground"},
      {R"({"island": 1, )", ""},
  };
  TempDir dir;
  // A copy, since plain auto drops the reference; the assignment below therefore leaves it
  // unchanged.
  const auto saved = ContentRoot();
  ContentRoot() = dir.Path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load; each case overwrites the last.
    std::ofstream(dir.Path() / "layout.json") << c.doc;
    ContentError error;
    // EXPECT rather than ASSERT keeps the loop going after a failure, so the root is still
    // restored.
    EXPECT_FALSE(LoadIslandLayout("layout.json", error));
    EXPECT_EQ(error.entry, c.entry);
    EXPECT_NE(error.Message().find("layout.json"), std::string::npos);
  }
  ContentRoot() = saved;
}

}  // namespace
}  // namespace GGame::test
