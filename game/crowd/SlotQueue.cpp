/*
 * Helpers for queue owners: the walk to a place, the hand-over timer and the fill label.
 */
#include "game/crowd/SlotQueue.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"

namespace GGame {

void WalkIntoPlace(eng::Transform& person, glm::vec3 to, float seconds, std::function<void()> arrived) {
  eng::Ref<eng::Transform> walker = &person;
  // The target and callback are captured by value because this function returns before the walk
  // ends.
  eng::Tweens::LocalMove(person, to, seconds).OnComplete([walker, to, arrived = std::move(arrived)] {
    eng::Transform* t = walker.Get();
    if (!t) return;
    t->LookAt(t->position() + glm::vec3(0, 0, -1));
    t->setLocalPosition(to);
    arrived();
  });
}

eng::Routine HandOverBeat(float seconds, std::function<bool()> step) {
  for (;;) {
    // The step runs before the first wait, so a false result at once ends the routine without
    // delay.
    if (!step()) co_return;
    co_await eng::Wait(seconds);
  }
}

void ShowFill(eng::render::TextMesh* label, int taken, int count, glm::vec4 free, glm::vec4 full) {
  if (!label) return;
  label->text = std::to_string(taken) + "/" + std::to_string(count);
  label->color = taken < count ? free : full;
}

}  // namespace GGame
