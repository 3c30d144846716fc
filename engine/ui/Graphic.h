#pragma once
// Graphic: something a canvas draws (Image, Text). Its colour is multiplied by the tint a Button applies and
// by the alpha of the CanvasGroups above it. Disabled graphics neither draw nor receive pointers.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace eng::ui {

class RectTransform;

class Graphic : public Behaviour {
public:
  glm::vec4 color{1.0f};      ///< RGBA, 0..1
  bool raycastTarget = true;  ///< false: pointers pass through this graphic
  glm::vec4 tint{1.0f};       ///< set by a Button's state transition; multiplies `color`

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  RectTransform& rectTransform();

  void Awake() override;
};

}  // namespace eng::ui
