// A benchmark scene simple enough to rebuild in any other engine: tweened movers, followers chasing them, and a
// body circling through a ring of triggers. Prints one RESULT line with per-frame and per-entity costs.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <numbers>
#include <sys/resource.h>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCircleRadius = 20.0f;
constexpr float kLapSeconds = 10.0f;
constexpr int kGroupSize = 100;

// An m of -1 means the option was not given; main replaces it before Run, which relies on at least
// one mover.
struct Params {
  int n = 1000, m = -1, k = 60, frames = 2000, warmup = 200;
  uint64_t seed = 1;
};

// Owned by Run and held by reference in the tween callbacks and by pointer in CircleDriver, so it
// must stay in place while the engine steps.
struct Counters {
  long enters = 0, exits = 0, restarts = 0;
};

// Braces evaluate left to right, so x, y and z take their random draws in a fixed order and a seed
// repeats the same point.
glm::vec3 RandomPoint() {
  return {eng::Random::Range(-25.0f, 25.0f), eng::Random::Range(-25.0f, 25.0f), eng::Random::Range(-25.0f, 25.0f)};
}

// Moves to a random local point, then starts the next move from its own completion.
void StartMove(eng::Transform& mover, Counters& counters) {
  eng::Ref<eng::Transform> ref(&mover);
  eng::Tweens::LocalMove(mover, RandomPoint(), eng::Random::Range(0.5f, 1.0f))
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([ref, &counters] {
        // The Ref reads as null once the mover is destroyed, which ends its chain of moves.
        if (!ref) return;
        ++counters.restarts;
        StartMove(*ref, counters);
      });
}

// Either copies the target's position or closes a random share of the gap on each update. At a
// factor of 0.25, a follower 8 units away moves 2 units. Only the second kind draws random
// numbers, so changing the mix also changes the random sequence for the movers.
struct Follower : eng::Behaviour {
  eng::Ref<eng::Transform> target;
  bool copies = true;
  void Update() override {
    if (!target) return;
    const glm::vec3 goal = target->position();
    if (copies) {
      transform().setPosition(goal);
    } else {
      const float factor = eng::Random::Range(0.02f, 0.5f);
      transform().setPosition(glm::mix(transform().position(), goal, factor));
    }
  }
};

// Starts at (20, 0, 0) for 0 seconds and reaches about (0, 0, 20) after 2.5, a quarter of the
// ten-second lap.
glm::vec3 OnCircle(double seconds) {
  const double a = 2.0 * std::numbers::pi * seconds / kLapSeconds;
  return {kCircleRadius * static_cast<float>(std::cos(a)), 0.0f, kCircleRadius * static_cast<float>(std::sin(a))};
}

// Drives the body along the circle: each fixed step aims its velocity at where it must be one step later.
struct CircleDriver : eng::Behaviour {
  Counters* counters = nullptr;
  eng::Rigidbody* body = nullptr;
  double clock = 0;
  void FixedUpdate() override {
    clock += eng::Time::fixedDeltaTime();
    // Aiming from the actual position rather than the previous goal corrects an error on the next
    // step instead of letting it add up. On the circle the speed comes to about 12.6 units per
    // second, or 0.21 per step.
    body->velocity = (OnCircle(clock) - transform().position()) / eng::Time::fixedDeltaTime();
  }
  void OnTriggerEnter(eng::Collider&) override { ++counters->enters; }
  void OnTriggerExit(eng::Collider&) override { ++counters->exits; }
};

void BuildMovers(const Params& p, std::vector<eng::Transform*>& movers, Counters& counters) {
  eng::Transform& parent = eng::CreateGameObject("movers")->transform();
  // The parent's turn and scale make each local move pass through a real parent transform; a local
  // coordinate of 25 lies 50 units out once scaled by two.
  parent.setEulerAngles({0, 30, 0});
  parent.setLocalScale({2, 2, 2});
  for (int i = 0; i < p.m; ++i) {
    eng::Transform& t = eng::CreateGameObject("mover", &parent)->transform();
    t.setLocalPosition(RandomPoint());
    movers.push_back(&t);
    StartMove(t, counters);
  }
}

void BuildFollowers(const Params& p, const std::vector<eng::Transform*>& movers) {
  eng::Transform* group = nullptr;
  for (int i = 0; i < p.n; ++i) {
    // Index 0 opens the first group, so `group` is set before its first use. Follower 250 lands in
    // the third group, which is turned by 26 degrees.
    if (i % kGroupSize == 0) {
      group = &eng::CreateGameObject("group")->transform();
      group->setEulerAngles({0, static_cast<float>(i / kGroupSize) * 13.0f, 0});
    }
    auto* f = eng::CreateGameObject("follower", group)->AddComponent<Follower>();
    // Movers are shared in rotation: with 500 of them, followers 3 and 503 chase the same one. The
    // modulo needs p.m to be at least 1.
    f->target = movers[static_cast<size_t>(i % p.m)];
    f->copies = i % 2 == 0;
  }
}

void BuildTriggerRing(const Params& p, Counters& counters) {
  for (int i = 0; i < p.k; ++i) {
    auto* go = eng::CreateGameObject("trigger");
    // Spaces the triggers evenly over a lap: of 60, number 15 sits a quarter of the way round.
    // With k at 0 the loop does not run, so nothing is divided by zero.
    go->transform().setPosition(OnCircle(kLapSeconds * i / p.k));
    go->AddComponent<eng::SphereCollider>()->radius = 1.0f;
    go->GetComponent<eng::SphereCollider>()->isTrigger = true;
  }
  auto* player = eng::CreateGameObject("player");
  player->tag = "Player";
  // Matches the driver's clock of 0, so the first velocity covers one step and not a jump onto the
  // circle.
  player->transform().setPosition(OnCircle(0));
  // Dynamic rather than kinematic: the physics layer sees no pairs between kinematic bodies and static triggers.
  auto* body = player->AddComponent<eng::Rigidbody>();
  body->useGravity = false;
  player->AddComponent<eng::SphereCollider>()->radius = 0.5f;
  auto* driver = player->AddComponent<CircleDriver>();
  driver->counters = &counters;
  driver->body = body;
}

// Sorts its own copy, leaving the caller's samples in frame order. The rank is rounded down: 2000
// samples at 0.95 give index 1899. The list must not be empty, which the lower limit of 1 on
// --frames ensures.
double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this peak in kilobytes, the unit named in the RESULT line.
  return usage.ru_maxrss;
}

int Run(const Params& p) {
  eng::Engine engine;
  // Making the fixed step equal to the frame is what lets each Step run exactly one physics step,
  // which is checked at the end.
  eng::Time::setFixedDeltaTime(kFrame);
  // Seeded before the scene is built, because BuildMovers already draws its points and durations.
  eng::Random::InitState(p.seed);
  Counters counters;
  std::vector<eng::Transform*> movers;
  BuildMovers(p, movers, counters);
  BuildFollowers(p, movers);
  BuildTriggerRing(p, counters);

  // Gives 600 frames. It is rounded because kFrame is not exactly 1/60 in binary, and truncating
  // could lose a frame.
  const int lapFrames = static_cast<int>(std::lround(kLapSeconds / kFrame));
  const int total = p.warmup + p.frames;
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(p.frames));
  bool oneStepEach = true;
  long lapEnters = -1, lapExits = -1, lastLapEnters = 0, lastLapExits = 0;
  for (int frame = 0; frame < total; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    engine.loop.Step(kFrame);
    const auto end = std::chrono::steady_clock::now();
    // Warm-up frames are stepped and counted in the trigger totals, but their times are left out.
    if (frame >= p.warmup) micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    oneStepEach = oneStepEach && engine.loop.fixedStepsLastFrame() == 1;
    if ((frame + 1) % lapFrames == 0) {
      // The first boundary is kept as the baseline, since the body starts inside a trigger and the
      // opening lap need not balance. The default 2200 frames give boundaries at 600, 1200 and
      // 1800, so the first is compared with the third. Runs shorter than a lap leave -1 and skip
      // the comparison.
      if (lapEnters < 0) lapEnters = counters.enters, lapExits = counters.exits;
      lastLapEnters = counters.enters, lastLapExits = counters.exits;
    }
  }

  const double median = Percentile(micros, 0.5);
  std::printf(
      "RESULT n=%d m=%d k=%d frames=%d frame_us_median=%.1f frame_us_p95=%.1f us_per_entity=%.4f enters=%ld "
      "exits=%ld restarts=%ld peak_rss_kb=%ld\n",
      p.n, p.m, p.k, p.frames, median, Percentile(micros, 0.95), median / (p.n + p.m + p.k), counters.enters,
      counters.exits, counters.restarts, PeakRssKb());
  // Fails the run after the RESULT line is printed, so a caller has to look at the exit code as
  // well as the output.
  if (!oneStepEach) {
    std::fprintf(stderr, "a frame did not run exactly one fixed step\n");
    return 1;
  }
  // Between two lap boundaries the body is in the same place, so it left every trigger it entered.
  if (lapEnters >= 0 && lastLapEnters - lapEnters != lastLapExits - lapExits) {
    std::fprintf(stderr, "enters and exits differ over whole laps: %ld vs %ld\n", lastLapEnters - lapEnters,
                 lastLapExits - lapExits);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Params p;
  CLI::App cli{"Engine cost per entity on a scene any engine can rebuild"};
  cli.add_option("--n", p.n, "followers")->check(CLI::Range(1, 10000000));
  cli.add_option("--m", p.m, "movers (default n/2)")->check(CLI::Range(1, 10000000));
  cli.add_option("--k", p.k, "triggers on the ring")->check(CLI::Range(0, 100000));
  cli.add_option("--frames", p.frames, "measured frames")->check(CLI::Range(1, 100000000));
  cli.add_option("--warmup", p.warmup, "frames before measuring")->check(CLI::Range(0, 100000000));
  cli.add_option("--seed", p.seed, "random seed");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for help ends with 0, while a bad option gives 2, apart from the 1 that Run returns
    // when a check fails.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // The lower bound matters for a single follower, where 1 / 2 is 0 and BuildFollowers would take
  // a remainder by zero.
  if (p.m < 0) p.m = std::max(1, p.n / 2);
  return Run(p);
}
