/*
 * Maps a state name to a pose kind, and a kind plus a time in plays to joint angles and offsets,
 * with no state kept between calls. Time 1 is one full loop, and the cyclic kinds are built on
 * Wave(), which has that period, so they repeat without a break; Jump() plays once instead. Fields
 * that a kind does not set keep the defaults of FigurePose.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng::render {
namespace {

float Wave(float t) { return std::sin(glm::two_pi<float>() * t); }

// Both walks: arms swing against the legs; the sad one is slower, smaller and bent over.
FigurePose Walk(float t, float swing, float lean, float headTilt) {
  FigurePose p;
  const float s = Wave(t);
  p.leftLeg = swing * s;
  p.rightLeg = -swing * s;
  p.leftArm = -swing * 0.8f * s;
  p.rightArm = swing * 0.8f * s;
  // The lift peaks as the legs pass each other (t 0 and 0.5) and is zero at full stride (0.25),
  // giving two bobs per loop.
  p.lift = 0.04f * std::abs(std::cos(glm::pi<float>() * 2.0f * t));
  p.lean = lean;
  p.headTilt = headTilt;
  return p;
}

FigurePose Jump(float t) {
  FigurePose p;
  // Past one play the time stays at 1, so the figure stands landed instead of sinking below the
  // ground.
  const float u = std::clamp(t, 0.0f, 1.0f);
  p.lift = 2.4f * u * (1.0f - u);  // peak 0.6 at the middle
  const float tuck = std::sin(glm::pi<float>() * u);
  p.leftArm = p.rightArm = 150.0f * tuck;
  p.leftLeg = p.rightLeg = 35.0f * tuck;
  p.knee = 60.0f * tuck;
  return p;
}

}  // namespace

std::optional<PoseKind> FindPoseKind(std::string_view state) {
  struct Entry {
    std::string_view name;
    PoseKind kind;
  };
  static constexpr Entry kTable[] = {
      {states::kIdle, PoseKind::Idle},         {states::kWalking, PoseKind::Walk},
      {states::kSadWalk, PoseKind::SadWalk},   {states::kSadIdle, PoseKind::SadIdle},
      {states::kDressing, PoseKind::Dressing}, {states::kSitting, PoseKind::Sitting},
      {states::kClimb, PoseKind::Climb},       {states::kJump, PoseKind::Jump},
      {states::kFall, PoseKind::Fall},
  };
  // The match is exact and case-sensitive; what an unknown name means is left to the caller.
  for (const Entry& e : kTable)
    if (e.name == state) return e.kind;
  return std::nullopt;
}

float PoseLoopSeconds(PoseKind kind) {
  switch (kind) {
    case PoseKind::Walk: return 0.7f;
    case PoseKind::SadWalk: return 1.0f;
    case PoseKind::SadIdle: return 2.4f;
    case PoseKind::Dressing: return 1.2f;
    case PoseKind::Climb: return 0.9f;
    case PoseKind::Jump: return 0.8f;
    case PoseKind::Fall: return 0.5f;
    case PoseKind::Idle:
    case PoseKind::Sitting: return 2.0f;
  }
  return 2.0f;
}

FigurePose PoseAt(PoseKind kind, float t) {
  FigurePose p;
  const float s = Wave(t);
  switch (kind) {
    case PoseKind::Idle:
      p.lift = 0.01f * s;  // breathing
      p.leftArm = p.rightArm = 3.0f * s;
      return p;
    case PoseKind::Walk: return Walk(t, 32.0f, 5.0f, 0.0f);
    case PoseKind::SadWalk: return Walk(t, 18.0f, 14.0f, 24.0f);
    case PoseKind::SadIdle:
      p.headTilt = 28.0f + 4.0f * s;
      p.lean = 10.0f;
      p.armSpread = 2.0f;
      p.leftArm = p.rightArm = -4.0f;
      return p;
    case PoseKind::Dressing:
      // One full turn per play; taking the fraction keeps the angle below 360, so t 2.25 gives 90.
      p.spin = 360.0f * (t - std::floor(t));
      p.leftArm = p.rightArm = 170.0f;
      p.armSpread = 20.0f + 10.0f * s;
      return p;
    case PoseKind::Sitting:
      p.sink = 0.62f;
      p.leftLeg = p.rightLeg = 85.0f;
      p.knee = 10.0f;
      p.leftArm = p.rightArm = 40.0f + 3.0f * s;  // holding the tin in front
      p.lean = 8.0f;
      p.headTilt = 20.0f;
      return p;
    case PoseKind::Climb:
      p.leftArm = 150.0f + 25.0f * s;
      p.rightArm = 150.0f - 25.0f * s;
      // max() stops a leg from swinging backwards. At t 0.25 the left arm reaches 175 and the
      // right leg 30, so opposite limbs climb together.
      p.leftLeg = 30.0f * std::max(0.0f, -s);
      p.rightLeg = 30.0f * std::max(0.0f, s);
      p.knee = 40.0f;
      p.lean = -4.0f;
      return p;
    case PoseKind::Jump: return Jump(t);
    case PoseKind::Fall:
      // The arms wave in opposite phase between 140 and 180 degrees.
      p.leftArm = 160.0f + 20.0f * s;
      p.rightArm = 160.0f - 20.0f * s;
      p.armSpread = 35.0f;
      p.leftLeg = 20.0f * s;
      p.rightLeg = -20.0f * s;
      p.headTilt = -20.0f;
      return p;
  }
  return p;
}

}  // namespace eng::render
