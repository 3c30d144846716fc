/*
 * Assembles the player's avatar: a scaled root object with tag, physics and controller, and a Body
 * child with animator and figure. The body's scale and the collider's radius are divided by the
 * root's scale to keep their own size. The controller is added last, when the body and the physics
 * components already exist.
 */
#include "game/prefabs/AvatarPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VerticalFall.h"
#include "engine/render/Figure.h"
#include "game/core/CustomGravity.h"
#include "game/crowd/PlayerController.h"

namespace GGame {

// One controller is built on the first call and shared by all avatars; it is const, so no avatar
// can change the states for the others.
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

void AddBody(eng::GameObject& avatar, const AvatarDef& def) {
  eng::GameObject* body = eng::CreateGameObject("Body", &avatar.transform());
  // With the default scale of 50 this is 0.02, and 50 x 0.02 brings the figure back to size 1.
  body->transform().setLocalScale(glm::vec3(1.0f / def.scale));
  body->AddComponent<eng::Animator>()->SetController(AvatarAnimator());
  body->AddComponent<eng::render::Figure>()->look = eng::render::FigureLook::Avatar;
}

void AddPhysics(eng::GameObject& avatar, const AvatarDef& def) {
  avatar.AddComponent<eng::Rigidbody>();
  avatar.AddComponent<eng::SphereCollider>()->radius = def.radius / def.scale;
  auto* fall = avatar.AddComponent<eng::VerticalFall>();
  fall->groundHeight = def.groundHeight;
  avatar.AddComponent<CustomGravity>();
}

}  // namespace

PlayerController* CreateAvatar(eng::Transform* parent, const AvatarDef& def) {
  eng::GameObject* object = eng::CreateGameObject("Player", parent);
  object->tag = PlayerController::kTag;
  object->transform().setLocalScale(glm::vec3(def.scale));
  AddBody(*object, def);
  AddPhysics(*object, def);
  return object->AddComponent<PlayerController>();
}

}  // namespace GGame
