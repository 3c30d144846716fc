/*
 * Builds the player's avatar and the workers' carriers from one shared recipe. Both factories go
 * through Carrier, which scales the root object, then adds the body, the physics, the controller
 * and the count label. The controller has to exist before the label, because the label keeps a
 * reference to it. Sizes given in world units are divided by def.scale on the way in, since
 * everything under the root is scaled up again, so def.scale must not be zero.
 */
#include "game/core/AvatarPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VerticalFall.h"
#include "engine/render/Figure.h"
#include "engine/render/TextMesh.h"
#include "game/core/CrowdCount.h"
#include "game/core/CustomGravity.h"
#include "game/core/LabelRank.h"
#include "game/core/PlayerController.h"

namespace GGame {

// The controller is built on the first call and shared by every figure after that; it is handed
// out as const so that no single figure can change the states of the others.
std::shared_ptr<const eng::AnimatorController> AvatarAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Avatar";
    c->states = {{.name = PlayerController::kIdleState, .length = 2.0f, .loop = true},
                 {.name = PlayerController::kWalkingState, .length = 0.8f, .loop = true}};
    c->defaultState = PlayerController::kIdleState;
    return std::shared_ptr<const eng::AnimatorController>(std::move(c));
  }();
  return controller;
}

namespace {

void AddBody(eng::GameObject& avatar, const AvatarDef& def, eng::render::FigureLook look) {
  eng::GameObject* body = eng::CreateGameObject("Body", &avatar.transform());
  // Cancels the root's scale: at 50 the body gets 0.02, and 50 x 0.02 = 1.
  body->transform().setLocalScale(glm::vec3(1.0f / def.scale));
  body->AddComponent<eng::Animator>()->SetController(AvatarAnimator());
  body->AddComponent<eng::render::Figure>()->look = look;
}

void AddPhysics(eng::GameObject& avatar, const AvatarDef& def, bool trigger) {
  avatar.AddComponent<eng::Rigidbody>();
  auto* collider = avatar.AddComponent<eng::SphereCollider>();
  // The radius is in the root's own units: 0.5 / 50 = 0.01, which the root's scale brings back to
  // 0.5 world units.
  collider->radius = def.radius / def.scale;
  collider->isTrigger = trigger;
  auto* fall = avatar.AddComponent<eng::VerticalFall>();
  fall->groundHeight = def.groundHeight;
  avatar.AddComponent<CustomGravity>();
}

constexpr float kCountHeight = 2.9f;  // world units above the avatar's feet, clear of its head
constexpr float kCountSize = 0.7f;
constexpr float kCountScreenHeight = 0.022f;  // of the screen's height, so it stays readable on small phones

void AddCrowdCount(eng::GameObject& avatar, PlayerController& controller, const AvatarDef& def) {
  eng::GameObject* object = eng::CreateGameObject("CrowdCount", &avatar.transform());
  // At scale 50 this is 2.9 / 50 = 0.058 local units above the root's origin.
  object->transform().setLocalPosition({0.0f, kCountHeight / def.scale, 0.0f});
  auto* label = object->AddComponent<eng::render::TextMesh>();
  label->characterSize = kCountSize;
  label->minScreenHeight = kCountScreenHeight;
  label->priority = kAvatarRank;
  auto* count = object->AddComponent<CrowdCount>();
  count->avatar = &controller;
  count->label = label;
}

// The name only labels the object; the callers set the tag afterwards. With trigger false the
// collider is solid, with true it only reports overlaps.
PlayerController* Carrier(eng::Transform* parent, const AvatarLinks& links, const AvatarDef& def, const char* name,
                          eng::render::FigureLook look, bool trigger) {
  eng::GameObject* object = eng::CreateGameObject(name, parent);
  object->transform().setLocalScale(glm::vec3(def.scale));
  AddBody(*object, def, look);
  AddPhysics(*object, def, trigger);
  auto* carrier = object->AddComponent<PlayerController>(links.tutorial, links.hiring, links.islands, links.upgrades);
  AddCrowdCount(*object, *carrier, def);
  return carrier;
}

}  // namespace

PlayerController* CreateAvatar(eng::Transform* parent, const AvatarLinks& links, const AvatarDef& def) {
  PlayerController* avatar = Carrier(parent, links, def, "Player", eng::render::FigureLook::Avatar, false);
  avatar->gameObject().tag = PlayerController::kTag;
  return avatar;
}

PlayerController* CreateWorkerCarrier(eng::Transform* parent, const AvatarLinks& links, const char* tag,
                                      eng::render::FigureLook look, const AvatarDef& def) {
  // The tag doubles as the object's name, and the true makes the collider a trigger.
  PlayerController* carrier = Carrier(parent, links, def, tag, look, true);
  carrier->gameObject().tag = tag;
  carrier->traceWalks = false;
  // The tutorial is over before any worker is hired; its first hand-overs must not move the guide.
  carrier->First = carrier->First1 = false;
  return carrier;
}

}  // namespace GGame
