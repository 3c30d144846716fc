#pragma once
// What every build of the benchmark scene shares: its size parameters, the draws, the ring the body circles, and
// the measured run that prints the one RESULT line.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

namespace scene {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCircleRadius = 20.0f;
constexpr float kLapSeconds = 10.0f;
constexpr float kTriggerRadius = 1.0f;
constexpr float kBodyRadius = 0.5f;
constexpr int kGroupSize = 100;    // followers under one turned group
constexpr float kGroupTurn = 13.0f;  // degrees of yaw from one group to the next
constexpr float kMoversTurn = 30.0f;
constexpr float kMoversScale = 2.0f;

struct Params {
  int n = 1000, m = -1, k = 60, frames = 2000, warmup = 200;
  uint64_t seed = 1;
};

struct Counters {
  long enters = 0, exits = 0, restarts = 0;
};

/// Reads the command line into p; returns false with the exit status in `status` when the program should stop.
bool ParseParams(int argc, char** argv, const char* description, Params& p, int& status);

/// A small generator for the scene's draws (xorshift64*): a general engine's generator costs more than the
/// scene's whole follower step, and the scene needs no statistical quality.
class Draws {
public:
  explicit Draws(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1) {}
  /// Uniform in [lo, hi].
  float Range(float lo, float hi) {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 40;
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(bits) / 16777215.0);
  }
  /// A point in the cube movers wander in.
  glm::vec3 Point() {
    const float x = Range(-25.0f, 25.0f), y = Range(-25.0f, 25.0f);
    return {x, y, Range(-25.0f, 25.0f)};
  }

private:
  uint64_t state_;
};

/// Where the body is `seconds` into its laps.
glm::vec3 OnCircle(double seconds);

/// Runs p.warmup + p.frames frames of `step` (which returns the fixed steps it ran), times the measured ones and
/// prints the RESULT line. Returns the exit status: non-zero when a frame did not run exactly one fixed step or
/// whole laps did not leave every trigger they entered.
int Measure(const Params& p, const Counters& counters, const std::function<int()>& step);

}  // namespace scene
