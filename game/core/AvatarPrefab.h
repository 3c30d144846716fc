#pragma once
// The avatar template: the "Player"-tagged figure with its controller, a dynamic body (a circle of half a unit
// that walls stop), hand-applied gravity resting on the ground, and a child "Body" that carries the animator and
// the drawn figure. The root's scale makes the formation's offsets (hundredths of its own units) about one
// world unit apart; the body undoes it so the figure stands at its natural height.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Figure.h"
#include "game/core/AvatarIslands.h"
#include "game/core/Upgrades.h"

namespace GGame {

class Hiring;
class PlayerController;
class Tutorial;

struct AvatarDef {
  float scale = 50.0f;
  float radius = 0.5f;        ///< world units of the body's circle
  float groundHeight = 0.0f;  ///< world y the avatar stands on
};

/// What the avatar reads and calls: the tutorial and the hiring its first followers move on, the islands, and the
/// upgrades its walk reads.
struct AvatarLinks {
  Tutorial& tutorial;
  Hiring& hiring;
  AvatarIslands& islands;
  const Upgrades& upgrades;
};

/// The controller description of the avatar and the hired units: looping "Idle" and "Walking".
std::shared_ptr<const eng::AnimatorController> AvatarAnimator();

/// Builds the avatar under parent (null: a root of the active scene).
PlayerController* CreateAvatar(eng::Transform* parent, const AvatarLinks& links, const AvatarDef& def = {});
/// Builds a worker's carrier under parent: the avatar's figure, formation and body in another look, tagged
/// `tag`, untraced, and with a trigger for a body, so it walks through walls and never shoves the avatar.
PlayerController* CreateWorkerCarrier(eng::Transform* parent, const AvatarLinks& links, const char* tag,
                                      eng::render::FigureLook look, const AvatarDef& def = {});

}  // namespace GGame
