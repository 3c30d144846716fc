// The shipped island layouts as the scene builder builds them: every room, table and VIP attaches and is wired.
#include <map>

#include "game/core/IslandLayout.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/VipPerson.h"
#include "prefabs/SceneBuilder.h"
#include "tests/rooms/RoomFixture.h"

namespace GGame::test {
namespace {

class RoomContentTest : public RoomFixture {};

TEST_F(RoomContentTest, EveryVipPaysOntoATableAndIsListedByThatTablesRoom) {
  ContentError error;
  const auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  for (const IslandLayout& layout : *layouts) {
    SCOPED_TRACE(layout.island);
    // Built under a root of its own, apart from the fixture's island, so the test has to destroy
    // it before the next layout is built.
    eng::GameObject* root = BuildIsland(layout, nullptr, Builders());
    Step();
    // Counts how many times the rooms list each VIP. Looking up a VIP that no room lists yields 0,
    // so the check for exactly 1 below catches a forgotten VIP as well as one listed twice.
    std::map<const VipPerson*, int> listed;
    int rooms = 0;
    for (eng::Transform* anchor : root->transform().Find("rooms")->children()) {
      const GameRoom* room = anchor->gameObject().GetComponent<GameRoom>();
      ASSERT_NE(room, nullptr) << anchor->gameObject().name;
      ++rooms;
      EXPECT_FALSE(room->vipPeople.empty()) << anchor->gameObject().name << " pays nobody";
      for (const auto& vip : room->vipPeople) ++listed[vip.Get()];
      EXPECT_EQ(anchor->Find("Placeholder"), nullptr) << "a built room shows its own look";
      // The anchor already carries its room at this point; a second attach must leave that single
      // component in place.
      AttachRoom(anchor->gameObject(), stand.models);
      EXPECT_EQ(anchor->gameObject().GetComponents<GameRoom>().size(), 1u) << "attaching again builds nothing";
    }
    // Keeps the loop above from passing on a layout with hardly any rooms to check.
    EXPECT_GE(rooms, 2);
    for (eng::Transform* anchor : root->transform().Find("vips")->children()) {
      const VipPerson* vip = anchor->gameObject().GetComponentInChildren<VipPerson>();
      ASSERT_NE(vip, nullptr);
      EXPECT_TRUE(vip->MoneyTable) << anchor->gameObject().name;
      EXPECT_EQ(listed[vip], 1) << anchor->gameObject().name << " must be in exactly one room";
    }
    eng::Destroy(*root);
    Step();
  }
}

// A layout asking for a million spots (or rows, or glass rows) builds what a room holds, instead of hanging.
TEST_F(RoomContentTest, CountsFromALayoutAreKeptToWhatARoomHolds) {
  ContentError error;
  auto layouts = LoadAllIslandLayouts(error);
  ASSERT_TRUE(layouts) << error.Message();
  // A reference, so the changed numbers are in the layout that BuildIsland reads.
  IslandLayout& layout = (*layouts)[1];
  for (AnchorDef& anchor : layout.anchors) {
    for (const char* key : {"spots", "columns", "rows", "glassRows"})
      if (anchor.values.contains(key)) anchor.values[key] = 1000000;
  }
  eng::GameObject* root = BuildIsland(layout, nullptr, Builders());
  Step();
  int rooms = 0;
  for (eng::Transform* anchor : root->transform().Find("rooms")->children()) {
    const GameRoom* room = anchor->gameObject().GetComponent<GameRoom>();
    ASSERT_NE(room, nullptr);
    ++rooms;
    EXPECT_LE(room->Shapes.size(), 36u) << anchor->gameObject().name;
    // Shapes covers only the spots; the limit on direct children also catches other pieces built
    // once per row or column.
    EXPECT_LE(anchor->gameObject().transform().childCount(), 400) << anchor->gameObject().name;
  }
  EXPECT_EQ(rooms, 3);
  eng::Destroy(*root);
  Step();
}

}  // namespace
}  // namespace GGame::test
