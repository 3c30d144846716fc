#include "game/crowd/SlotQueue.h"

#include <string>

#include "engine/render/TextMesh.h"

namespace GGame {

eng::Routine HandOverBeat(float seconds, std::function<bool()> step) {
  for (;;) {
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
