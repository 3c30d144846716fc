#pragma once
// Image: a sprite or a flat colour, optionally filled partially (progress bars and rings).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {

class Image final : public Graphic {
public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  SpritePtr sprite;  ///< null draws a flat rectangle in `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  /// Fraction shown when `type` is Filled; clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  /// Sizes the rect to the sprite's natural size.
  void SetNativeSize();

private:
  float fillAmount_ = 1.0f;
};

}  // namespace eng::ui
