#pragma once
// TextMesh: a world label ("3/7", "$120") drawn in the UI font, turned to face the camera, centred on its
// object's position plus `offset`.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/ui/Sprite.h"

namespace eng::render {

enum class TextAlign { Left, Center, Right };

class TextMesh final : public Drawable {
public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 0.6f;  ///< world height of one line of type
  TextAlign alignment = TextAlign::Center;
  glm::vec3 offset{0.0f};            ///< world offset from the object's position
  bool faceCamera = true;            ///< false: lies in the object's own xy plane, reading along +x
  glm::vec4 outline{0, 0, 0, 0.6f};  ///< a soft dark copy behind the text for contrast; alpha 0 turns it off
  /// Smallest height of a line as a fraction of the screen's height, however far or small the screen; 0: none.
  /// Prices and needs use it so they stay legible on small phones.
  float minScreenHeight = 0.0f;
  ui::SpritePtr icon;  ///< drawn a line high before the text (what a need asks for); null: none
  /// Where labels meet on screen the higher priority keeps its place and the lower moves or hides (LabelLayout).
  int priority = 0;
  // Written by the renderer's label layout each frame: world units moved along the screen's up, and hidden.
  float placedShift = 0.0f;
  bool placedHidden = false;

  void Submit(RenderList& out, const SubmitContext& context) const override;
  /// World height of a line as drawn for this camera: characterSize, raised to minScreenHeight.
  float LineHeight(const SubmitContext& context) const;

private:
  static constexpr float kIconScale = 1.1f;  ///< icon side per line height
};

/// Places a layout in the world: its top-left corner at `topLeft`, x along `right`, y along `up` (unit vectors).
void AddWorldText(RenderList& out, const TextLayout& layout, glm::vec3 topLeft, glm::vec3 right, glm::vec3 up,
                  glm::vec4 color);

}  // namespace eng::render
