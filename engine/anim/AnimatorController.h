#pragma once
// AnimatorController: the description an Animator plays (content, shared by every animator that uses it).
//
//   states       a name, the clip behind it, its length, whether it loops, and events at normalised times
//                (0 = start, 1 = end) naming a handler on the object's behaviours;
//   parameters   bools and triggers (a trigger stays set until a transition uses it or it is reset);
//   transitions  from one state (or any state, `from` empty) to another when every condition holds and,
//                when exitTime is set, once the state's normalised time has reached it.
// Transitions are checked in their listed order, any-state ones first; they switch at once (no blending).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimationEvent {
  float time = 0;       ///< normalised time in [0, 1] within one play of the clip
  std::string handler;  ///< name passed to AnimationEventReceiver::HandleAnimationEvent
};

struct AnimatorState {
  std::string name;
  std::string clip;  ///< clip name reported by Animator::GetCurrentClipName; the state name when empty
  float length = 1;  ///< seconds for one play at speed 1; > 0
  bool loop = false;
  float speed = 1;  ///< multiplies the animator's own speed
  std::vector<AnimationEvent> events;
};

enum class ParameterKind { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Bool;
  bool defaultValue = false;  ///< bools only
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;  ///< bools: the value needed; triggers: must be true (set)
};

struct AnimatorTransition {
  std::string from;  ///< state name; empty for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  ///< normalised time of `from` the transition waits for (1 = end of the first play)
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  ///< entered first; the first state when empty

  const AnimatorState* FindState(std::string_view stateName) const;
  int StateIndex(std::string_view stateName) const;      ///< -1 when missing
  int ParameterIndex(std::string_view paramName) const;  ///< -1 when missing
  int DefaultStateIndex() const;
  /// Empty when the description can be played; otherwise what is wrong with it, naming the entry.
  std::optional<std::string> Validate() const;
};

/// Reads a controller from a JSON document; on a malformed document returns nothing and sets `error`.
std::optional<AnimatorController> ParseAnimatorController(const nlohmann::json& document, std::string& error);

}  // namespace eng
