// The benchmark scene on the engine: tweened movers, followers chasing them, and a body circling through a ring of
// triggers. Prints one RESULT line with per-frame and per-entity costs.
#include <glm/glm.hpp>
#include <vector>

#include "bench/peer_scene/SceneRun.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using scene::kFrame;

struct World {
  scene::Counters counters;
  scene::Draws draws;
};

// Moves to a random local point, then starts the next move from its own completion.
void StartMove(eng::Transform& mover, World& world) {
  eng::Ref<eng::Transform> ref(&mover);
  eng::Tweens::LocalMove(mover, world.draws.Point(), world.draws.Range(0.5f, 1.0f))
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([ref, &world] {
        if (!ref) return;
        ++world.counters.restarts;
        StartMove(*ref, world);
      });
}

struct Follower : eng::Behaviour {
  bool copies = true;  // first: it fits in the behaviour's last bytes, so a follower takes one cache line
  eng::Ref<eng::Transform> target;
  scene::Draws* draws = nullptr;
  void Update() override {
    if (!target) return;
    const glm::vec3 goal = target->position();
    if (copies) {
      transform().setPosition(goal);
    } else {
      const float factor = draws->Range(0.02f, 0.5f);
      transform().setPosition(glm::mix(transform().position(), goal, factor));
    }
  }
};

// Drives the body along the circle: each fixed step aims its velocity at where it must be one step later.
struct CircleDriver : eng::Behaviour {
  scene::Counters* counters = nullptr;
  eng::Rigidbody* body = nullptr;
  double clock = 0;
  void FixedUpdate() override {
    clock += eng::Time::fixedDeltaTime();
    body->velocity = (scene::OnCircle(clock) - transform().position()) / eng::Time::fixedDeltaTime();
  }
  void OnTriggerEnter(eng::Collider&) override { ++counters->enters; }
  void OnTriggerExit(eng::Collider&) override { ++counters->exits; }
};

void BuildMovers(const scene::Params& p, std::vector<eng::Transform*>& movers, World& world) {
  eng::Transform& parent = eng::CreateGameObject("movers")->transform();
  parent.setEulerAngles({0, scene::kMoversTurn, 0});
  parent.setLocalScale(glm::vec3(scene::kMoversScale));
  for (int i = 0; i < p.m; ++i) {
    eng::Transform& t = eng::CreateGameObject("mover", &parent)->transform();
    t.setLocalPosition(world.draws.Point());
    movers.push_back(&t);
    StartMove(t, world);
  }
}

void BuildFollowers(const scene::Params& p, const std::vector<eng::Transform*>& movers, World& world) {
  eng::Transform* group = nullptr;
  for (int i = 0; i < p.n; ++i) {
    if (i % scene::kGroupSize == 0) {
      group = &eng::CreateGameObject("group")->transform();
      group->setEulerAngles({0, static_cast<float>(i / scene::kGroupSize) * scene::kGroupTurn, 0});
    }
    auto* f = eng::CreateGameObject("follower", group)->AddComponent<Follower>();
    f->target = movers[static_cast<size_t>(i % p.m)];
    f->draws = &world.draws;
    f->copies = i % 2 == 0;
  }
}

void BuildTriggerRing(const scene::Params& p, scene::Counters& counters) {
  for (int i = 0; i < p.k; ++i) {
    auto* go = eng::CreateGameObject("trigger");
    go->transform().setPosition(scene::OnCircle(scene::kLapSeconds * i / p.k));
    go->AddComponent<eng::SphereCollider>()->radius = scene::kTriggerRadius;
    go->GetComponent<eng::SphereCollider>()->isTrigger = true;
  }
  auto* player = eng::CreateGameObject("player");
  player->tag = "Player";
  player->transform().setPosition(scene::OnCircle(0));
  // Dynamic rather than kinematic: the physics layer sees no pairs between kinematic bodies and static triggers.
  auto* body = player->AddComponent<eng::Rigidbody>();
  body->useGravity = false;
  player->AddComponent<eng::SphereCollider>()->radius = scene::kBodyRadius;
  auto* driver = player->AddComponent<CircleDriver>();
  driver->counters = &counters;
  driver->body = body;
}

int Run(const scene::Params& p) {
  eng::Engine engine;
  eng::Time::setFixedDeltaTime(kFrame);
  World world{{}, scene::Draws(p.seed)};
  std::vector<eng::Transform*> movers;
  BuildMovers(p, movers, world);
  BuildFollowers(p, movers, world);
  BuildTriggerRing(p, world.counters);
  return scene::Measure(p, world.counters, [&engine] {
    engine.loop.Step(kFrame);
    return engine.loop.fixedStepsLastFrame();
  });
}

}  // namespace

int main(int argc, char** argv) {
  scene::Params p;
  int status = 0;
  if (!scene::ParseParams(argc, argv, "Engine cost per entity on a scene any engine can rebuild", p, status))
    return status;
  return Run(p);
}
