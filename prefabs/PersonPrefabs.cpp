/*
 * Returns templates as functions: a call makes a fresh object under the given parent and adds the
 * parts its role needs. Body gives people their figure and animator, and the prefab functions then
 * add the role's component and extras. The animator controllers are built once and shared, while
 * the counters behind contestant numbers and newcomer variants run on across templates. A newcomer
 * carries the contestant template along for its later change.
 */
#include "prefabs/PersonPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VerticalFall.h"
#include "engine/render/Figure.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/crowd/Bullet.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/ProgressRing.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/ZelmoGuard.h"

namespace GGame {

namespace {

eng::AnimatorState Looping(std::string_view name, float length) {
  return {.name = std::string(name), .clip = {}, .length = length, .loop = true, .speed = 1, .events = {}};
}

// Only newcomers change clothes through the dressing events; the others play the state for its look alone.
std::shared_ptr<const eng::AnimatorController> BuildController(bool dressingEvents) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->name = "Person";
  c->states = {
      Looping(personstate::kSadIdle, 2.0f),
      Looping(personstate::kSadWalk, 1.0f),
      Looping(personstate::kIdle, 2.0f),
      Looping(personstate::kWalking, 0.8f),
      Looping(personstate::kClimb, 1.0f),
      Looping(personstate::kSitting, 2.0f),
      {.name = std::string(personstate::kJump), .clip = {}, .length = 0.5f, .loop = false, .speed = 1, .events = {}},
      {.name = std::string(personstate::kDressing),
       .clip = {},
       .length = kDressingSeconds,
       .loop = false,
       .speed = 1,
       .events = {}}};
  // Dressing must stay the last state in the list, because back() picks it. Event times are
  // fractions of the state's length: 1.0 falls at the end, 1.5 seconds in.
  if (dressingEvents)
    c->states.back().events = {{0.0f, NormalPerson::kDressClothEvent}, {1.0f, NormalPerson::kDressOverEvent}};
  c->defaultState = std::string(personstate::kSadIdle);
  return c;
}

// The default controller raises no dressing events; a person that has to react to them must be
// given PersonController() instead.
eng::GameObject* Body(eng::Transform* parent, const char* name, eng::render::FigureLook look,
                      std::shared_ptr<const eng::AnimatorController> controller = PlainPersonController()) {
  eng::GameObject* root = eng::CreateGameObject(name, parent);
  root->AddComponent<eng::render::Figure>()->look = look;
  root->AddComponent<eng::Animator>()->SetController(std::move(controller));
  return root;
}

// Kept outside the template, so contestants from separate templates still share one run of
// numbers.
int s_contestantNumber = 0;

}  // namespace

// Built on the first call and shared afterwards; it is const because a change would reach everyone
// who plays it.
std::shared_ptr<const eng::AnimatorController> PersonController() {
  static const auto controller = BuildController(true);
  return controller;
}

std::shared_ptr<const eng::AnimatorController> PlainPersonController() {
  static const auto controller = BuildController(false);
  return controller;
}

Prefab ContestantPrefab() {
  return [](eng::Transform* parent) {
    eng::GameObject* root = Body(parent, "GamePerson", eng::render::FigureLook::Contestant);
    // Numbers stay within 1 to 456: the first contestant gets 1 % 456 + 1 = 2, the 455th gets 456,
    // and the 456th wraps round to 1.
    root->GetComponent<eng::render::Figure>()->number = ++s_contestantNumber % 456 + 1;
    auto* person = root->AddComponent<GamePerson>();
    person->PerSonType = PerSonType::Game;
    eng::GameObject* head = eng::CreateGameObject("head", &root->transform());
    head->transform().setLocalPosition({0, 1.6f, 0});
    head->AddComponent<eng::Rigidbody>()->isKinematic = true;
    head->AddComponent<eng::VerticalFall>()->groundHeight = 0.0f;
    eng::render::MeshRenderer* blood =
        eng::render::MakeBox(&root->transform(), {0.9f, 0.02f, 0.9f}, {0.6f, 0.02f, 0.03f, 1.0f});
    // The blood box starts hidden, and the person keeps it in DeathBlood so that it can be found
    // and shown later.
    blood->gameObject().SetActive(false);
    person->DeathBlood.push_back(&blood->gameObject());
    return root;
  };
}

Prefab NewcomerPrefab(Prefab contestant) {
  // The template is captured by copy, so the caller's own Prefab need not outlive this one.
  return [contestant](eng::Transform* parent) {
    eng::GameObject* root = Body(parent, "NormalPerson", eng::render::FigureLook::Newcomer, PersonController());
    static int variant = 0;
    // The counter is shared by all newcomers, whichever template made them; the first gets variant
    // 1.
    root->GetComponent<eng::render::Figure>()->variant = ++variant;
    auto* person = root->AddComponent<NormalPerson>();
    person->PerSonType = PerSonType::Normal;
    person->gamePerson = contestant;
    eng::GameObject* ring = eng::CreateGameObject("Ring", &root->transform());
    ring->transform().setLocalPosition({0, 2.2f, 0});
    auto* circle = ring->AddComponent<ProgressRing>();
    circle->spriteRender->size = glm::vec2(0.8f);
    person->circleSprites.push_back(circle);
    return root;
  };
}

namespace {
template <class Unit>
Prefab HiredPrefab(const char* name, eng::render::FigureLook look, bool recruit) {
  return [name, look, recruit](eng::Transform* parent) {
    eng::GameObject* root = Body(parent, name, look);
    // The shared controller starts in the sad idle, so a hired unit is switched to the ordinary
    // idle as soon as it has its animator.
    root->GetComponent<eng::Animator>()->Play(personstate::kIdle);
    auto* unit = root->AddComponent<Unit>();
    unit->PerSonType = PerSonType::Worker;
    unit->Recruit = recruit;
    return root;
  };
}
}  // namespace

Prefab RecruiterPrefab() { return HiredPrefab<Recruiter>("Recruiter", eng::render::FigureLook::Recruiter, true); }
Prefab GuardPrefab() { return HiredPrefab<ZelmoGuard>("ZelmoGuard", eng::render::FigureLook::Guard, false); }

Prefab BulletPrefab() {
  return [](eng::Transform* parent) {
    eng::GameObject* root = eng::CreateGameObject("Bullet", parent);
    eng::render::MakeBox(&root->transform(), {0.08f, 0.08f, 0.3f}, {1.0f, 0.85f, 0.3f, 1.0f});
    root->AddComponent<Bullet>()->Speed = 20;
    return root;
  };
}

}  // namespace GGame
