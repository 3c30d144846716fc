// The benchmark scene as flat arrays with no engine: the least work that moves the same movers, followers and body
// through the same ring of triggers. What it costs is the floor the engine's build of the scene is measured against.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

#include "bench/peer_scene/SceneRun.h"

namespace {

using scene::kFrame;

glm::mat3 Yaw(float degrees) { return glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {0, 1, 0})); }

float InOutSine(float t) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t); }

// Movers: local points under one turned, scaled parent, each moving from `from` to `to` over `duration`.
struct Movers {
  glm::mat3 toWorld;
  std::vector<glm::vec3> local, from, to, world;
  std::vector<float> elapsed, duration;

  void Add(scene::Draws& draws) {
    const glm::vec3 at = draws.Point();
    local.push_back(at);
    world.push_back(toWorld * at);
    from.push_back(at);
    to.push_back(draws.Point());
    duration.push_back(draws.Range(0.5f, 1.0f));
    elapsed.push_back(0);
  }

  // A finished move starts the next one from where it ended, keeping the time it overshot.
  void Step(scene::Draws& draws, scene::Counters& counters) {
    for (size_t i = 0; i < local.size(); ++i) {
      elapsed[i] += kFrame;
      const float p = std::min(elapsed[i] / duration[i], 1.0f);
      local[i] = from[i] + (to[i] - from[i]) * InOutSine(p);
      world[i] = toWorld * local[i];
      if (elapsed[i] >= duration[i]) {
        ++counters.restarts;
        elapsed[i] -= duration[i];
        from[i] = to[i];
        to[i] = draws.Point();
        duration[i] = draws.Range(0.5f, 1.0f);
      }
    }
  }
};

// Followers: local points under turned groups; even ones copy their mover, odd ones close a random part of the gap.
struct Followers {
  std::vector<glm::mat3> groupToWorld;
  std::vector<glm::vec3> local;
  std::vector<int> target;

  void Step(const Movers& movers, scene::Draws& draws) {
    for (size_t i = 0; i < local.size(); ++i) {
      const glm::mat3& toWorld = groupToWorld[i / scene::kGroupSize];
      const glm::vec3 goal = movers.world[static_cast<size_t>(target[i])];
      const glm::vec3 world = i % 2 == 0 ? goal : glm::mix(toWorld * local[i], goal, draws.Range(0.02f, 0.5f));
      local[i] = glm::transpose(toWorld) * world;
    }
  }
};

// The body circling through the ring, and which triggers it is in.
struct Ring {
  std::vector<glm::vec3> triggers;
  std::vector<char> inside;
  glm::vec3 body = scene::OnCircle(0);
  double clock = 0;

  void Step(scene::Counters& counters) {
    clock += kFrame;
    body = scene::OnCircle(clock);
    constexpr float reach = (scene::kTriggerRadius + scene::kBodyRadius) * (scene::kTriggerRadius + scene::kBodyRadius);
    for (size_t i = 0; i < triggers.size(); ++i) {
      const glm::vec3 d = triggers[i] - body;
      const bool now = glm::dot(d, d) < reach;
      if (now != static_cast<bool>(inside[i])) ++(now ? counters.enters : counters.exits);
      inside[i] = now;
    }
  }
};

int Run(const scene::Params& p) {
  scene::Draws draws(p.seed);
  scene::Counters counters;
  Movers movers{Yaw(scene::kMoversTurn) * glm::mat3(scene::kMoversScale), {}, {}, {}, {}, {}, {}};
  for (int i = 0; i < p.m; ++i) movers.Add(draws);
  Followers followers;
  for (int g = 0; g * scene::kGroupSize < p.n; ++g)
    followers.groupToWorld.push_back(Yaw(static_cast<float>(g) * scene::kGroupTurn));
  followers.local.assign(static_cast<size_t>(p.n), glm::vec3(0.0f));
  for (int i = 0; i < p.n; ++i) followers.target.push_back(i % p.m);
  Ring ring;
  for (int i = 0; i < p.k; ++i) ring.triggers.push_back(scene::OnCircle(scene::kLapSeconds * i / p.k));
  ring.inside.assign(ring.triggers.size(), 0);
  // The engine's frame order: the fixed step, then the followers, then the moves.
  return scene::Measure(p, counters, [&] {
    ring.Step(counters);
    followers.Step(movers, draws);
    movers.Step(draws, counters);
    return 1;
  });
}

}  // namespace

int main(int argc, char** argv) {
  scene::Params p;
  int status = 0;
  if (!scene::ParseParams(argc, argv, "The benchmark scene as flat arrays: the floor of its cost", p, status))
    return status;
  return Run(p);
}
