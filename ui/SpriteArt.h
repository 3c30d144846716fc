#pragma once
// SpriteArt: the interface's pictures, drawn into procedural sprites at start-up (rounded panels and pills,
// round buttons, icons, the two switch poses, the house ad) and the shop's: "car_<model>" side on with a white body
// that the image's colour paints, "paint" drops, and "wheel_", "rail_", "stick_<finish>" controls in their finish;
// "arrow_<degrees>" points that many degrees clockwise from up; "icon_recruiter" and "icon_guard" for the needs. A name the art does not know gives a plain named sprite, which
// the renderer draws as a flat rectangle in the image's colour.
//
// Masks are white with soft edges, so an Image's colour tints them; the switch poses carry their own colours.
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace GGame {

struct SwitchColors {
  glm::vec4 on{0.22f, 0.85f, 0.54f, 1.0f};
  glm::vec4 off{0.36f, 0.40f, 0.46f, 1.0f};
};

/// The picture called `name` for an element of `size` canvas units.
eng::ui::SpritePtr MakeSprite(const std::string& name, glm::vec2 size, const SwitchColors& switches = {});
/// One picture per name, in order.
std::vector<eng::ui::SpritePtr> MakeSprites(std::span<const std::string> names, glm::vec2 size);

}  // namespace GGame
