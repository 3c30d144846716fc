#pragma once
// Room prefabs: the looks and components of the game rooms, their entry zones, the money tables and the VIPs,
// built onto the placeholder objects the scene builder made for an island's "rooms", "moneyTables" and "vips"
// entries, with the editor values those entries carry (spots, lanes, glass rows, Cashcount, num, IsNum, First).
// The layout reader keeps its lists in key order ("moneyTables", "rooms", "vips"), so a VIP's table and room exist
// when the VIP is wired.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/SceneBuilder.h"
#include "game/rooms/GuideLine.h"

namespace GGame {

/// Builds the room its anchor names (WoodenGameN, DalgonaRoomN, BridgeGameN); an anchor already built is left alone.
/// Its entry zone hides guideLine when the first contestants walk in.
void AttachRoom(eng::GameObject& anchor, GuideLine& guideLine);
/// Builds a money table; an anchor already built is left alone.
void AttachMoneyTable(eng::GameObject& anchor);
/// Builds a VIP and wires it to the table its entry names and to the room that table serves ("room"). Needs that
/// table and room built first; a link that finds nothing is logged and the VIP does not pay.
void AttachVip(eng::GameObject& anchor);
/// The builders of the "rooms", "moneyTables" and "vips" lists, added to a scene builder's map.
void AddRoomBuilders(std::map<std::string, AnchorBuilder>& builders, GuideLine& guideLine);

}  // namespace GGame
