// The rooms, money tables and VIPs attach themselves to the scene builder's anchors of their layout lists. The
// layout reader keeps its lists in key order ("moneyTables", "rooms", "vips"), so a VIP's table and room exist
// when the VIP is wired.
#include "game/core/AnchorAttachers.h"
#include "game/prefabs/RoomPrefabs.h"

namespace GGame {
namespace {

const bool registered = [] {
  AnchorAttachers::Register("rooms", [](eng::GameObject& anchor, const AnchorDef&) { AttachRoom(anchor); });
  AnchorAttachers::Register("moneyTables", [](eng::GameObject& anchor, const AnchorDef&) { AttachMoneyTable(anchor); });
  AnchorAttachers::Register("vips", [](eng::GameObject& anchor, const AnchorDef&) { AttachVip(anchor); });
  return true;
}();

}  // namespace
}  // namespace GGame
