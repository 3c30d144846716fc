/*
 * Builds a two-state animator for openings and puts it on an object. The controller has no clips,
 * so its opening state serves as a timer that raises the reveal event.
 */
#include "prefabs/OpeningAnimator.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace GGame {

std::shared_ptr<const eng::AnimatorController> OpeningController(std::string_view openingState,
                                                                 std::string_view revealEvent) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->name = std::string(openingState);
  // The event sits at time 0, so the parts appear as the opening starts, not after its 0.6
  // seconds.
  c->states = {{.name = "Locked", .clip = {}, .length = 1.0f, .loop = true, .speed = 1, .events = {}},
               {.name = std::string(openingState),
                .clip = {},
                .length = kOpeningSeconds,
                .loop = false,
                .speed = 1,
                .events = {{0.0f, std::string(revealEvent)}}}};
  // An object stays in this looping state until something plays the opening state by name.
  c->defaultState = "Locked";
  return c;
}

eng::Animator* AddOpeningAnimator(eng::GameObject& object, std::string_view openingState,
                                  std::string_view revealEvent) {
  auto* animator = object.AddComponent<eng::Animator>();
  animator->SetController(OpeningController(openingState, revealEvent));
  return animator;
}

}  // namespace GGame
