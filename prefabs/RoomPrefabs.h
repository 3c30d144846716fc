#pragma once
// Room prefabs: the looks and components of the game rooms, their entry zones, the money tables and the VIPs,
// built onto the placeholder objects the scene builder made for an island's "rooms", "moneyTables" and "vips"
// entries, with the editor values those entries carry (spots, lanes, glass rows, Cashcount, num, IsNum, First).
// The layout reader keeps its lists in key order ("moneyTables", "rooms", "vips"), so a VIP's table and room exist
// when the VIP is wired.
//
// A room kind is a GameRoom subclass (how it seats contestants and the RoomRound they play), a builder and its
// registration here; the red-light, dalgona and bridge rooms are registered from the start.
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crowd/TableLinks.h"
#include "prefabs/GameModels.h"
#include "prefabs/SceneBuilder.h"

namespace GGame {

class ContentAnchor;
class GameRoom;
class Wallet;
class Upgrades;

/// Builds one kind of room onto its anchor, with the editor values its layout entry carries.
using RoomBuilder = void (*)(eng::GameObject& anchor, const ContentAnchor& values, GameModels& models);
/// AttachRoom builds the anchors whose name starts with `prefix` with `build`; a prefix registered again gets the
/// new builder.
void RegisterRoomKind(const std::string& prefix, RoomBuilder build);
/// The parts every room shares, for a builder: model, decoration, locked marker and need, money sign, entry zone
/// and animator. The entrance faces +z when entranceZ is positive, -z otherwise; the entry zone hides the
/// tutorial's guide line when the first contestants walk in.
void BuildShell(GameRoom& room, glm::vec4 wallColor, float entranceZ, GameModels& models);

/// Builds the room its anchor names (WoodenGameN, DalgonaRoomN, BridgeGameN or a registered kind); an anchor
/// already built is left alone.
void AttachRoom(eng::GameObject& anchor, GameModels& models);
/// Builds a money table banking into wallet, whose bundles are worth what the upgrades make them; an anchor already
/// built is left alone.
void AttachMoneyTable(eng::GameObject& anchor, TableLinks& links, Wallet& wallet, Upgrades& upgrades,
                      GameModels& models);
/// Builds a VIP and wires it to the table its entry names and to the room that table serves ("room"). Needs that
/// table and room built first; a link that finds nothing is logged and the VIP does not pay.
void AttachVip(eng::GameObject& anchor, GameModels& models);
/// The builders of the "rooms", "moneyTables" and "vips" lists, added to a scene builder's map.
void AddRoomBuilders(std::map<std::string, AnchorBuilder>& builders, GameModels& models, TableLinks& tables,
                     Wallet& wallet, Upgrades& upgrades);

}  // namespace GGame
