/*
 * Shared frame around the scene programs: it reads their parameters, places points on the circle
 * and times a step function the caller supplies. The step updates the counters that Measure holds
 * by reference, so they can be read at lap boundaries while the run goes on. The RESULT line is
 * printed before the checks, and a failed check shows in the return value, which the programs use
 * as their exit status.
 */
#include "bench/peer_scene/SceneRun.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sys/resource.h>
#include <vector>

namespace scene {

namespace {

// Takes a copy, so the caller's samples keep their order. The index is rounded down: for 600
// samples and q 0.95, 0.95 * 599 = 569.05 picks element 569. The samples must not be empty; the
// lower limit of 1 on --frames sees to that.
double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

bool ParseParams(int argc, char** argv, const char* description, Params& p, int& status) {
  CLI::App cli{description};
  cli.add_option("--n", p.n, "followers")->check(CLI::Range(1, 10000000));
  cli.add_option("--m", p.m, "movers (default n/2)")->check(CLI::Range(1, 10000000));
  cli.add_option("--k", p.k, "triggers on the ring")->check(CLI::Range(0, 100000));
  cli.add_option("--frames", p.frames, "measured frames")->check(CLI::Range(1, 100000000));
  cli.add_option("--warmup", p.warmup, "frames before measuring")->check(CLI::Range(0, 100000000));
  cli.add_option("--seed", p.seed, "random seed");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, but with exit code 0; real errors become 2.
    // Either way the caller must stop and return this status.
    status = cli.exit(e) == 0 ? 0 : 2;
    return false;
  }
  // The range check lets no negative through from the command line, so a negative m means it was
  // not given. At least one mover is kept, even for n = 1, because followers pick theirs with i %
  // m.
  if (p.m < 0) p.m = std::max(1, p.n / 2);
  return true;
}

glm::vec3 OnCircle(double seconds) {
  const double a = 2.0 * std::numbers::pi * seconds / kLapSeconds;
  return {kCircleRadius * static_cast<float>(std::cos(a)), 0.0f, kCircleRadius * static_cast<float>(std::sin(a))};
}

int Measure(const Params& p, const Counters& counters, const std::function<int()>& step) {
  const int lapFrames = static_cast<int>(std::lround(kLapSeconds / kFrame));
  const int total = p.warmup + p.frames;
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(p.frames));
  bool oneStepEach = true;
  // -1 marks that no lap has been completed yet.
  long lapEnters = -1, lapExits = -1, lastLapEnters = 0, lastLapExits = 0;
  for (int frame = 0; frame < total; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const int fixedSteps = step();
    const auto end = std::chrono::steady_clock::now();
    if (frame >= p.warmup) micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    oneStepEach = oneStepEach && fixedSteps == 1;
    // Laps are counted from the first frame, warm-up included. The first boundary becomes the
    // baseline, which leaves out the triggers the body was already in at the start.
    if ((frame + 1) % lapFrames == 0) {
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

}  // namespace scene
