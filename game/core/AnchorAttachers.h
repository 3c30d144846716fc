#pragma once
// AnchorAttachers: what other modules attach to the scene builder's anchor objects, one function per layout list
// ("busStops", "dorms", "hireSpot", ...). A module registers its functions once, before the scenes are built (a
// registration at program start is fine); the builder calls the list's function for every anchor whose list has no
// builder of its own in the scene content. The functions read the anchor's editor values from its ContentAnchor.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/IslandLayout.h"

namespace GGame::AnchorAttachers {

/// Turns a placed anchor object into what its layout entry describes.
using Attacher = std::function<void(eng::GameObject& anchor, const AnchorDef& def)>;

/// Sets the attacher of a layout list; a later registration for the same list replaces the earlier one.
void Register(const std::string& group, Attacher attach);
/// Runs the attacher registered for def.group on the anchor; false (and nothing done) when there is none.
bool Attach(eng::GameObject& anchor, const AnchorDef& def);

}  // namespace GGame::AnchorAttachers
