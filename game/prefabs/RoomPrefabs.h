#pragma once
// Room prefabs: the looks and components of the game rooms, their entry zones, the money tables and the VIPs,
// built onto the placeholder objects the scene builder made for an island's "rooms", "moneyTables" and "vips"
// entries, with the editor values those entries carry (spots, lanes, glass rows, Cashcount, num, IsNum, First).
#include "engine/core/Transform.h"

namespace GGame {

/// Builds every room, table and VIP of one island root and wires them together (each VIP to its table and to the
/// room that table serves). Call once, right after the island's anchors exist.
void AttachRooms(eng::Transform& island);

}  // namespace GGame
