#pragma once
// Animator: plays the states of an AnimatorController on the base layer. Advanced in frame phase 7 by the
// AnimationSystem (scaled time). Disabling it (setEnabled(false)) or deactivating its object freezes it in its
// state and time; enabling it again carries on. Headless runs play the same state machine; the renderer reads
// currentStateName() and posePhase() to pose meshes.
//
// One advance: transitions whose conditions hold are taken; time moves on, stopping at any exit time that is
// reached so the next state gets the rest of the frame; events are raised once per play of a state for every
// normalised time passed, also when one frame jumps over several.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace eng {

class Animator final : public Behaviour {
public:
  /// Playback rate; 1 is normal, 0 holds time still (transitions on conditions still run).
  float speed = 1;

  /// Uses `controller` from now on: parameters take their defaults and the default state starts. A controller
  /// that fails validation is refused with a logged error and the animator keeps the one it had.
  bool SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  /// Plays `state` from its start unless it is already the current state.
  void Play(std::string_view state);
  /// Plays `state` from `normalizedTime` (0 = start, 1 = end), even when it is the current state.
  void Play(std::string_view state, float normalizedTime);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Name of the current state; empty without a controller.
  std::string_view currentStateName() const;
  /// Name of the clip playing on the base layer; empty without a controller.
  std::string_view GetCurrentClipName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  /// Normalised time in the current state: the integer part counts completed plays of a looping state.
  float normalizedTime() const { return time_; }
  /// Where the pose stands in one play: the fraction of a looping state, clamped to [0, 1] otherwise.
  float posePhase() const;

  /// Advances by `dt` seconds of scaled time; called by the AnimationSystem.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

private:
  const AnimatorState* current() const;
  void Enter(int state, float normalizedTime);
  // A transition with its states and parameters as indices, worked out once when the controller is set: the
  // checks run every frame for every animator.
  struct Link {
    int from;  // -1: any state
    int to;
    size_t firstNeed, needCount;
    const AnimatorTransition* transition;
  };
  struct Need {
    size_t parameter;
    bool value;
    bool trigger;
  };
  void LinkTransitions();
  /// The transitions that may leave the current state, in the order they are checked (any-state ones first).
  std::span<const Link* const> Leaving() const;
  bool TakeTransition();
  bool Holds(const Link& link) const;
  float NextExitTime() const;
  void RaiseEvents(float from, float to);
  /// Raises the events of `s` due in (from, to], and at `from` too when `fromIncluded`.
  void RaiseDue(const AnimatorState& s, float from, float to, bool fromIncluded);
  void Raise(const std::string& handler);
  int Parameter(std::string_view name, ParameterKind kind) const;
  /// Content mistakes (a missing state, parameter or receiver) are logged once per animator, not every frame.
  void WarnOnce(std::string message) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;
  std::vector<Link> links_;
  std::vector<Need> needs_;
  std::vector<const Link*> leaving_;  // per state, its Leaving() list, one after another
  std::vector<size_t> leavingStart_;  // per state, where its list starts in leaving_ (and one past the last)
  int state_ = -1;
  float time_ = 0;
  bool startPending_ = false;  // events at the entry time are still due
  unsigned entries_ = 0;       // counts state entries so an event handler's Play ends the advance
  mutable std::vector<std::string> warned_;
};

}  // namespace eng
