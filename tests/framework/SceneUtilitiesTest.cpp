// The scene utilities that need the frame loop: particle systems and what listens to them, the visibility event,
// component copies, contact points and mesh dents.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utils/AutoDesactive.h"
#include "framework/utils/ComponentUtil.h"
#include "framework/utils/MeshesDeformation.h"
#include "framework/utils/ObjectPool.h"
#include "framework/utils/ParticleModify.h"
#include "framework/utils/ParticlePoolItem.h"
#include "framework/utils/PooledItem.h"
#include "framework/utils/RendererVisibleEvent.h"
#include "framework/utils/Util.h"
#include "tests/engine/EngineFixture.h"

namespace GGame {
namespace {

using eng::GameObject;
using eng::render::ParticleSystem;

// Adds a helper for effects short enough to finish within a second or two of simulated time.
class SceneUtilitiesTest : public eng::test::EngineTest {
protected:
  // Prepares a system without starting it; tests subscribe to `stopped` first and then call Play.
  // With 0.5 s at 20 pieces a second, one play emits about ten pieces.
  ParticleSystem& AddSystem(GameObject& object, bool loop) {
    auto& system = *object.AddComponent<ParticleSystem>();
    system.kind = eng::render::EffectKind::Blood;  // short-lived pieces
    system.duration = 0.5f;
    system.emissionRate = 20;
    system.loop = loop;
    return system;
  }
};

TEST_F(SceneUtilitiesTest, ParticleSystemEndsItsPlayOnceEmissionIsOverAndThePiecesHaveGone) {
  auto& system = AddSystem(*Make("fx"), false);
  int stopped = 0;
  system.stopped.Add([&] { ++stopped; });
  system.Play();
  EXPECT_TRUE(system.isPlaying());
  // Just past the 0.5 s of emission, while the pieces born last are still alive. This is the
  // window in which isEmitting and isPlaying differ.
  RunSeconds(0.6);
  EXPECT_FALSE(system.isEmitting()) << "emission ends with its duration";
  EXPECT_TRUE(system.isPlaying()) << "pieces still in the air";
  RunSeconds(1.0);
  EXPECT_FALSE(system.isPlaying());
  // Another idle second, to show that `stopped` fires once per play and not on every frame after
  // the end.
  RunSeconds(1.0);
  EXPECT_EQ(stopped, 1);
}

TEST_F(SceneUtilitiesTest, LoopingParticleSystemPlaysUntilStopped) {
  auto& system = AddSystem(*Make("fx"), true);
  int stopped = 0;
  system.stopped.Add([&] { ++stopped; });
  system.Play();
  // Six times the duration, so a system that ignored `loop` would have ended long before.
  RunSeconds(3.0);
  EXPECT_TRUE(system.isEmitting());
  EXPECT_EQ(stopped, 0);
  // Stop ends emission, and the play is over once the remaining pieces are gone, which the next
  // second allows for.
  system.Stop();
  RunSeconds(1.0);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(stopped, 1);
}

// Both pooled kinds go back to the pool when their system ends a play, and again after a respawn.
template <class Item>
void ExpectParkedWhenParticlesStop(ParticleSystem& (*addSystem)(GameObject&)) {
  auto& pool = eng::Engine::Current().Module<ObjectPool>();
  auto factory = [&](eng::Transform* parent) {
    GameObject* g = eng::CreateGameObject("spark", parent);
    addSystem(*g);
    g->AddComponent<Item>();
    return g;
  };
  // The second round shows that the item still reacts after it has been parked and spawned again.
  for (int round = 0; round < 2; ++round) {
    GameObject* copy = pool.Spawn("spark", factory);
    copy->GetComponent<ParticleSystem>()->Play();
    // 120 frames of 1/60 s are 2 s, enough for 0.2 s of emission and the pieces' remaining life.
    // The loop is stepped directly because this free function has no fixture to call RunSeconds
    // on.
    for (int i = 0; i < 120; ++i) eng::Engine::Current().loop.Step(1.0f / 60.0f);
    EXPECT_FALSE(copy->activeSelf()) << "round " << round;
    // Still 1 after the second round: had Spawn built a new object instead of reusing the parked
    // one, two would be waiting.
    EXPECT_EQ(pool.ParkedCount("spark"), 1) << "round " << round;
  }
}

// A free function because the helper above takes a plain function pointer, which the fixture's
// AddSystem cannot be. The play has to end by itself, so `loop` is left at its default.
ParticleSystem& ShortSystem(GameObject& object) {
  auto& system = *object.AddComponent<ParticleSystem>();
  system.kind = eng::render::EffectKind::Blood;
  system.duration = 0.2f;
  return system;
}

TEST_F(SceneUtilitiesTest, PooledItemDespawnsWhenItsParticleSystemStops) {
  ExpectParkedWhenParticlesStop<PooledItem>(ShortSystem);
}

TEST_F(SceneUtilitiesTest, ParticlePoolItemHandsItsObjectBackWhenItsParticleSystemStops) {
  ExpectParkedWhenParticlesStop<ParticlePoolItem>(ShortSystem);
}

TEST_F(SceneUtilitiesTest, ParticleModifyTintsEveryListedSystem) {
  auto& a = AddSystem(*Make("a"), false);
  auto& b = AddSystem(*Make("b"), false);
  auto& modify = *Make("modify")->AddComponent<ParticleModify>();
  modify.PsrColorNeedSets = {&a, &b};
  const glm::vec4 red{1, 0, 0, 1};
  modify.SetColor(red);
  // The tint is read from the ParticleBurst on the system's own object, which is where the colour
  // has to arrive.
  for (ParticleSystem* system : {&a, &b})
    EXPECT_EQ(system->gameObject().GetComponent<eng::render::ParticleBurst>()->tint, red);
}

TEST_F(SceneUtilitiesTest, RendererVisibleEventFollowsTheMainCamerasView) {
  Make("camera")->AddComponent<eng::render::Camera>();  // at the origin, looking along +z
  GameObject& box = *Make("box");
  auto& events = *box.AddComponent<RendererVisibleEvent>();
  // The event follows the renderer assigned here, so this has to be set before the first Step.
  events.Renderer = box.AddComponent<eng::render::MeshRenderer>();
  std::vector<std::string> got;
  events.onBecameVisible.Add([&] { got.push_back("visible"); });
  events.onBecameInvisible.Add([&] { got.push_back("invisible"); });
  struct Case {
    glm::vec3 at;
    bool visible;
  };
  // In turn: ahead, behind the camera, straight ahead but too far, about 80 degrees to the side
  // (60 across at depth 10), slightly off centre, and centred again. Neighbouring cases with the
  // same visibility check that no event is repeated.
  const Case cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false},  {{0, 0, 400}, false},
                        {{60, 0, 10}, false}, {{2.5f, 0, 10}, true}, {{0, 0, 10}, true}};
  // Starts as false, so becoming visible in the first case counts as a change.
  bool was = false;
  for (const Case& c : cases) {
    box.transform().setPosition(c.at);
    Step();
    EXPECT_EQ(events.IsVisible(), c.visible) << c.at.x << "," << c.at.z;
    if (c.visible != was) {
      ASSERT_FALSE(got.empty());
      EXPECT_EQ(got.back(), c.visible ? "visible" : "invisible");
    }
    was = c.visible;
  }
  // Visibility runs true, false, false, false, true, true: three changes, so three events for six
  // positions.
  EXPECT_EQ(got, (std::vector<std::string>{"visible", "invisible", "visible"}));
  // The box still stands at (0, 0, 10), in full view, so disabling the renderer is the only reason
  // left for the event.
  events.Renderer->setEnabled(false);
  Step();
  EXPECT_EQ(got.back(), "invisible") << "a disabled renderer is not seen";
}

TEST_F(SceneUtilitiesTest, CopyComponentCopiesTheRegisteredFieldsOntoTheSameComponent) {
  // Both the names and their order are fixed here, so registering another field on AutoDesactive
  // means extending this list.
  EXPECT_EQ(ComponentUtil::GetAllFields<AutoDesactive>(),
            (std::vector<std::string_view>{"Delay", "IgnoreTimeScale", "DismissByAnimEvent", "DismissWhenInvisible"}));
  auto& original = *Make("original")->AddComponent<AutoDesactive>();
  original.Delay = 4;
  original.DismissWhenInvisible = true;
  GameObject& target = *Make("target");
  AutoDesactive* copy = ComponentUtil::CopyComponent(original, target);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Delay, 4);
  EXPECT_TRUE(copy->DismissWhenInvisible);
  EXPECT_EQ(ComponentUtil::CopyComponent(original, target), copy) << "an existing component is reused";
  EXPECT_EQ(target.GetComponents<AutoDesactive>().size(), 1u);
}

TEST_F(SceneUtilitiesTest, GetContactPointIsTheFirstContactOrTheDefault) {
  const glm::vec2 fallback{7, 7};
  // A collision without contacts has no first element to read, so the caller's fallback comes
  // back.
  EXPECT_EQ(Util::GetContactPoint({}, fallback), fallback);
  eng::Collision2D hit;
  hit.contacts = {{{1, 2}, {0, 1}}, {{3, 4}, {0, 1}}};
  EXPECT_EQ(Util::GetContactPoint(hit, fallback), glm::vec2(1, 2));
}

// Builds a car with a box mesh and a matching collider, and keeps the undented vertices in `rest`
// as the reference for measuring dents.
class MeshDentTest : public eng::test::EngineTest {
protected:
  void SetUp() override {
    GameObject& car = *Make("car");
    mesh = car.AddComponent<DeformableMesh>();
    mesh->SetMesh(eng::render::BuildMesh(eng::render::Shape::Box));
    collider = car.AddComponent<eng::BoxCollider>();
    deform = car.AddComponent<MeshesDeformation>();
    deform->meshFilters = {mesh};
    deform->deformationRadius = 1.0f;  // reaches the four corners of the hit face
    deform->colliders = {collider};
    // Gives the components a first frame before any hit. `rest` is read afterwards and has to be
    // taken while the mesh is still undented.
    Step();
    rest = mesh->Positions();
  }
  /// A hit on the middle of the box's +x face pushing inwards at `speed`.
  eng::Collision Hit(float speed) const {
    eng::Collision hit;
    hit.relativeVelocity = {-speed, 0, 0};
    // The box is one unit wide, so x = 0.5 lies on its +x face.
    hit.contacts = {{{0.5f, 0, 0}, {1, 0, 0}}};
    return hit;
  }
  // The greatest distance of a vertex from its rest position. Vertices are matched by index, so
  // deforming must not change their number or order.
  float LargestDent() const {
    float largest = 0;
    const auto now = mesh->Positions();
    for (size_t i = 0; i < now.size(); ++i) largest = std::max(largest, glm::length(now[i] - rest[i]));
    return largest;
  }
  DeformableMesh* mesh = nullptr;
  eng::BoxCollider* collider = nullptr;
  MeshesDeformation* deform = nullptr;
  std::vector<glm::vec3> rest;
};

TEST_F(MeshDentTest, ImpactsDentUpToTheLimitAndOnlyAboveTheMinimumSpeed) {
  struct Case {
    float speed;
    bool dents;
  };
  // A speed of exactly 2 still leaves no dent. The weak hits come first because dents stay, and
  // after a real one LargestDent would be above zero for every later case.
  for (const Case c : {Case{1.5f, false}, Case{2.0f, false}, Case{10.0f, true}}) {
    // Waits out delayTimeDeform, otherwise a hit could be ignored for its timing and not for its
    // speed.
    RunSeconds(0.2);
    deform->OnCollisionEnter(Hit(c.speed));
    EXPECT_EQ(LargestDent() > 0, c.dents) << c.speed;
  }
  const float first = LargestDent();
  deform->OnCollisionEnter(Hit(10));
  EXPECT_FLOAT_EQ(LargestDent(), first) << "a second hit within delayTimeDeform leaves no dent";
  // Forty violent hits on the same spot, each after the waiting time. The limit therefore has to
  // hold for the total distance from rest and not just for one hit.
  for (int i = 0; i < 40; ++i) {
    RunSeconds(0.2);
    deform->OnCollisionEnter(Hit(1000));
  }
  EXPECT_LE(LargestDent(), deform->maxDeformation + 1e-5f);
  EXPECT_FALSE(deform->isRepaired);
  // The box was 1 wide, and pushing its +x face inwards makes the bounds narrower.
  EXPECT_LT(collider->size.x, 1.0f) << "the collider follows the dented bounds";
}

TEST_F(MeshDentTest, RepairBendsTheMeshBackAndEnds) {
  deform->OnCollisionEnter(Hit(10));
  // Stops the test if there is no real dent, since repairing an intact mesh would prove nothing.
  ASSERT_GT(LargestDent(), 0.05f);
  deform->Repair();
  // Repair only starts the process and the frames do the bending: unfinished after 1 s, done by 6
  // s.
  RunSeconds(1.0);
  EXPECT_TRUE(deform->isRepairing) << "still on its way home";
  RunSeconds(5.0);
  EXPECT_FALSE(deform->isRepairing);
  EXPECT_TRUE(deform->isRepaired);
  // Repair ends when the vertices are near enough, not exactly home, so the check uses the same
  // tolerance.
  EXPECT_LE(LargestDent(), deform->minVertsDistanceToRestore);
  EXPECT_NEAR(collider->size.x, 1.0f, 0.01f);
}

TEST_F(MeshDentTest, TheRKeyStartsARepair) {
  deform->OnCollisionEnter(Hit(10));
  // The key press enters through Input as an SDL event. The scancode names the physical key, so
  // the keyboard layout plays no part.
  SDL_Event r{};
  r.type = SDL_KEYDOWN;
  r.key.keysym.scancode = SDL_SCANCODE_R;
  engine.Module<eng::input::Input>().Feed(r);
  // The press is acted on during a frame, so the repair cannot be expected before this Step.
  Step();
  EXPECT_TRUE(deform->isRepairing);
}

}  // namespace
}  // namespace GGame
