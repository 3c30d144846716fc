#pragma once
// PerSon: base of every walking person that is not the avatar (collected people, contestants, hired units).
// It plays its states on the Animator of its own object and, through Follower, walks in the avatar's formation.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/Follower.h"

namespace eng {
class Animator;
}

namespace GGame {

enum class PerSonType : int32_t { Normal = 0, Game = 1, Worker = 2, Leader = 3 };

/// Animation state names the person controllers hold.
namespace personstate {
inline constexpr std::string_view kSadIdle = "Homeless_SadIdle";
inline constexpr std::string_view kSadWalk = "SadWalk";
inline constexpr std::string_view kDressing = "Dressing";
inline constexpr std::string_view kClimb = "Climb";
inline constexpr std::string_view kJump = "JumpV2";
inline constexpr std::string_view kSitting = "SittingFloor";
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kWalking = "Walking";
}  // namespace personstate

class PerSon : public Follower {
public:
  /// Kind label of the template; nothing reads it.
  GGame::PerSonType PerSonType = GGame::PerSonType::Normal;
  /// The person's animator; taken from its own object when unset.
  eng::Ref<eng::Animator> anim;

  void PlayState(std::string_view state) override;
  std::string_view CurrentClip() const override;
  /// The walk check: plays `walkState` unless its clip is already playing.
  void KeepWalking(std::string_view walkState);

  void Awake() override;

protected:
  /// Turns the person's forward to `direction` on the ground plane.
  void FaceAlong(glm::vec3 direction);
  /// The hired units' and contestants' way of following: the leader's heading, the target's exact position.
  void FollowExactly(const eng::Transform* leader);
};

}  // namespace GGame
