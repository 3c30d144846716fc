#include "game/economy/LineCtrler.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace GGame {

void LineCtrler::Start() {
  if (eng::render::LineRenderer* line = lineRenderer.Get()) line->width = kLineWidth * kWorldWidthPerUnit;
  tiling = {1.0f, 1.0f};
  offset = {0.0f, 0.0f};
}

void LineCtrler::Update() { Advance(eng::Time::deltaTime()); }

void LineCtrler::Advance(float frameSeconds) {
  eng::render::LineRenderer* line = lineRenderer.Get();
  if (!line || line->positions.size() < 2) return;
  lineLen = glm::distance(line->positions.front(), line->positions.back());
  tiling = {lineLen * density / 5.0f, 2.0f};
  timer += frameSeconds;
  if (timer >= frequency) {
    timer = 0;
    offset.x -= moveSpeed;
  }
  // The ribbon takes its repeat as a length per arrow and crawls on its own clock at the same pace.
  if (tiling.x > 0) line->tileLength = lineLen / tiling.x;
  line->crawlSpeed = moveSpeed / frequency;
}

}  // namespace GGame
