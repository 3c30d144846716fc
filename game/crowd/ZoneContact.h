#pragma once
// What the crowd's zones ask about the avatar (or a worker) that touches them.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace GGame {

class PlayerController;

/// Tag of the workers' carriers; zones that only move people (stops, dorm zones, room queues, tables) serve them
/// like the avatar, zones that take payment (openings, ports, the hiring spot) serve the avatar only.
inline constexpr const char* kWorkerTag = "Worker";

/// The avatar a collider belongs to (tag "Player"), or null for anything else.
PlayerController* AvatarOf(eng::Collider& other);
/// The avatar or a worker a collider belongs to, or null for anything else.
PlayerController* CarrierOf(eng::Collider& other);
/// The name of a zone's hand-over routine for this carrier: `routine` itself for the avatar, its own name for each
/// worker, so a worker leaving the zone never stops the avatar's hand-over or the other way round.
std::string HandOverRoutine(std::string_view routine, const PlayerController& carrier);
/// The transform of the game's avatar (GamePlay's player), or null.
eng::Transform* GameAvatar();
/// Shows or hides an optional scene object.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
bool Shown(const eng::Ref<eng::GameObject>& object);

}  // namespace GGame
