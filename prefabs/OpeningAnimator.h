#pragma once
// The animation every opening (stop, dorm, room) plays when it opens: a looping "Locked" state and its opening
// state, which raises the reveal event at its start so the opened parts come into view.
#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace GGame {

/// Seconds the opening state lasts.
inline constexpr float kOpeningSeconds = 0.6f;

std::shared_ptr<const eng::AnimatorController> OpeningController(std::string_view openingState,
                                                                 std::string_view revealEvent);
/// Adds the animator with that controller to `object`.
eng::Animator* AddOpeningAnimator(eng::GameObject& object, std::string_view openingState, std::string_view revealEvent);

}  // namespace GGame
