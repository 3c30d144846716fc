#pragma once
// Poses of a person's body for each animation state. A pose is a handful of joint angles computed from the
// state name and the state's normalised time; unknown states stand idle.
#include <optional>
#include <string_view>

namespace eng::render {

/// Animation state names the figure knows how to pose.
namespace states {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kWalking = "Walking";
inline constexpr std::string_view kSadWalk = "SadWalk";
inline constexpr std::string_view kSadIdle = "Homeless_SadIdle";
inline constexpr std::string_view kDressing = "Dressing";
inline constexpr std::string_view kSitting = "SittingFloor";
inline constexpr std::string_view kClimb = "Climb";
inline constexpr std::string_view kJump = "JumpV2";
inline constexpr std::string_view kFall = "Fall";
}  // namespace states

enum class PoseKind { Idle, Walk, SadWalk, SadIdle, Dressing, Sitting, Climb, Jump, Fall };

/// Angles in degrees; positive limb swing moves the limb forward (+z), positive lean tips the body forward.
struct FigurePose {
  float leftArm = 0, rightArm = 0;  ///< shoulder swing
  float armSpread = 6;              ///< both arms away from the body, sideways
  float leftLeg = 0, rightLeg = 0;  ///< hip swing
  float knee = 0;                   ///< lower-leg bend (sitting)
  float lean = 0;                   ///< body pitch
  float headTilt = 0;               ///< head pitch (sad heads hang)
  float spin = 0;                   ///< yaw of the whole body
  float lift = 0;                   ///< body height above the standing height, world units at unit scale
  float sink = 0;                   ///< body lowered (sitting), world units at unit scale
};

/// The pose of a state or clip name, or nothing for names the figure does not know.
std::optional<PoseKind> FindPoseKind(std::string_view name);
/// The pose of a state; unknown names stand idle.
inline PoseKind PoseKindOf(std::string_view state) { return FindPoseKind(state).value_or(PoseKind::Idle); }
/// Loop length in seconds of a state when nothing else drives its time.
float PoseLoopSeconds(PoseKind kind);
/// The pose at normalised time t (any real; looping states repeat every 1).
FigurePose PoseAt(PoseKind kind, float t);
inline FigurePose PoseFor(std::string_view state, float t) { return PoseAt(PoseKindOf(state), t); }

}  // namespace eng::render
