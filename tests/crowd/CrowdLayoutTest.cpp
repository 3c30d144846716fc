/*
 * Checks how island layouts turn into game objects through the fixture's builders. One test loads
 * the shipped layouts and gathers the stops and dorms of all islands before comparing them with
 * the full list. The other builds a handmade layout of faulty entries and looks at what is left of
 * it.
 */
#include <set>

#include "game/economy/JobSection.h"
#include "prefabs/SceneBuilder.h"
#include "tests/crowd/CrowdFixture.h"

namespace GGame::test {

// The shipped islands: every stop and dorm of the game exactly once, on its own island, and one hiring spot each.
TEST_F(CrowdTest, Layout_ShippedIslandsCarryEveryStopDormAndHireSpot) {
  ContentError error;
  auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  // Multisets keep duplicates: a stop placed on two islands would vanish in a plain set, but here
  // it makes the comparison fail.
  std::multiset<int> stops, dorms;
  for (const IslandLayout& layout : *layouts) {
    eng::GameObject* root = BuildIsland(layout, nullptr, Builders());
    EXPECT_EQ(root->GetComponentsInChildren<JobSection>(true).size(), 1u) << "island " << layout.island;
    for (BusStop* stop : root->GetComponentsInChildren<BusStop>(true)) {
      stops.insert(stop->BusStopIdx);
      // Layouts number islands from 1 and stops from 0, so island 1 carries islandNum 0.
      EXPECT_EQ(stop->islandNum, layout.island - 1) << stop->gameObject().name;
      EXPECT_EQ(stop->island.Get(), &root->transform()) << stop->gameObject().name;
      EXPECT_TRUE(stop->bus) << stop->gameObject().name;
    }
    for (Dorm* dorm : root->GetComponentsInChildren<Dorm>(true)) {
      dorms.insert(dorm->idx);
      EXPECT_GE(dorm->Shapes.size(), 1u) << dorm->gameObject().name;
    }
  }
  const std::multiset<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  EXPECT_EQ(stops, all);
  EXPECT_EQ(dorms, all);
}

// An entry whose number names no flag keeps its bare anchor; malformed positions fall back to the template's.
TEST_F(CrowdTest, Layout_BadEntriesAreLeftOutOrKeepTheirDefaults) {
  // Dorm2 has a valid number but malformed spots and path, so it alone is built. BusStop2 has a
  // valid stop number and fails on its island.
  IslandLayout layout{.island = 1};
  layout.anchors = {
      {.group = "busStops", .name = "BusStop1", .values = {{"BusStopIdx", 99}, {"islandNum", 0}}},
      {.group = "busStops", .name = "BusStop2", .values = {{"BusStopIdx", 2}, {"islandNum", 99}}},
      {.group = "dorms", .name = "Dorm1", .values = {{"dormIdx", 0}}},
      {.group = "dorms", .name = "Dorm2", .values = {{"dormIdx", 2}, {"spots", {1, 2}}, {"enterPath", "x"}}},
  };
  eng::GameObject* root = BuildIsland(layout, nullptr, Builders());
  EXPECT_TRUE(root->GetComponentsInChildren<BusStop>(true).empty());
  const std::vector<Dorm*> built = root->GetComponentsInChildren<Dorm>(true);
  // Stops the test here if the dorm is absent, as the lines below index into the list.
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0]->idx, 2);
  EXPECT_EQ(built[0]->Shapes.size(), DormDef{}.spots.size());
  EXPECT_NE(built[0]->EnterPath.Get(), nullptr);
}

}  // namespace GGame::test
