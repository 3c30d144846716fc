#pragma once
// Follower: what the avatar asks of anything that walks in its formation (collected people, contestants, hired
// units). The people classes derive from it and supply their own animation states and kind-specific reactions;
// the formation itself (places, lists, markers) stays with PlayerController.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GGame {

class PlayerController;

class Follower : public eng::Behaviour {
public:
  /// Formation place holding this follower; -1 once it has left the avatar (the taker sets it).
  int playpersonIdx = -1;
  /// While set and `target` is set, the follower chases `target` every frame.
  bool CanFollow = false;
  /// Marker of the far place it walks after; null in a near place.
  eng::Ref<eng::Transform> target;

  /// State played while the avatar walks ("SadWalk" for people, "Walking" for hired units).
  virtual std::string_view WalkState() const = 0;
  /// State played while it stands in its place ("Homeless_SadIdle" for people, "Idle" for hired units).
  virtual std::string_view IdleState() const = 0;
  /// Plays a named state on the follower's animator.
  virtual void PlayState(std::string_view state) = 0;
  /// Name of the clip now playing on its base layer (valid until the animator changes state).
  virtual std::string_view CurrentClip() const = 0;
  /// The avatar has taken it: people switch to their Move activity, a collected person links back to the avatar.
  virtual void OnJoinAvatar(PlayerController& /*avatar*/) {}
  /// The avatar is about to destroy it on leaving an island: a person stops spawning its contestant, a hired unit
  /// hands its price back.
  virtual void OnAvatarClear() {}
  /// Hired units only: true for a recruiter, false for a guard.
  virtual bool IsRecruit() const { return false; }
};

}  // namespace GGame
