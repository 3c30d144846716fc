#pragma once
// LineCtrler: makes the guide line's arrows crawl towards the target. The texture repeats density / 5 times per
// unit of line length and moves by moveSpeed every `frequency` seconds of frame time.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng::render {
class LineRenderer;
}

namespace GGame {

class LineCtrler : public eng::Behaviour {
public:
  static constexpr float kLineWidth = 5.0f;
  /// World units per unit of the line's width setting: the ground arrows are a fifth of the guide's width value.
  static constexpr float kWorldWidthPerUnit = 0.2f;

  float timer = 0;
  float frequency = 0.03f;  ///< seconds between two offset moves
  float moveSpeed = 0.04f;  ///< offset change per move
  eng::Ref<eng::render::LineRenderer> lineRenderer;
  glm::vec2 tiling{1.0f};
  glm::vec2 offset{0.0f};
  int mainTexProperty = 0;  ///< stands for the "_MainTex" property; the ribbon has one texture
  float lineLen = 0;
  float density = 2;

  void Start() override;
  void Update() override;
  /// One frame: the texture scale from the line length, the crawl from the frame time.
  void Advance(float frameSeconds);
};

}  // namespace GGame
