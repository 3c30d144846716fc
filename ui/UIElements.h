#pragma once
// Small helpers that build interface elements: a placed rectangle, an image, a label, a button with an icon.
// Sprites are named pictures of SpriteArt. Positions are in canvas units of the 1080 x 1920 reference canvas, origin lower-left, y up.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace eng::ui {
class Button;
class Image;
}  // namespace eng::ui

namespace GGame {

/// Where an element sits in its parent.
struct Place {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};  ///< anchoredPosition
  glm::vec2 size{100.0f};    ///< sizeDelta
  /// Fills the parent.
  static Place Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
  /// Anchored at a point of the parent (0..1 each way), pivot at the same fraction of the element.
  static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {anchor, anchor, anchor, position, size};
  }
};

eng::GameObject& MakeElement(eng::Transform& parent, std::string name, const Place& place);
eng::ui::Image& MakeImage(eng::Transform& parent, std::string name, const Place& place, glm::vec4 color,
                          const std::string& sprite = {});
eng::ui::Text& MakeLabel(eng::Transform& parent, std::string name, const Place& place, std::string text, float fontSize,
                         glm::vec4 color, eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleCenter);
/// Lowers a label's font until its longest line fits `width` canvas units (a long line in a fixed panel).
void FitWidth(eng::ui::Text& label, float width);
/// A button whose object carries the background image; `icon` (a sprite name) is drawn on it when given.
eng::ui::Button& MakeButton(eng::Transform& parent, std::string name, const Place& place, glm::vec4 color,
                            const std::string& sprite, const std::string& icon = {},
                            glm::vec4 iconColor = glm::vec4(1.0f));

}  // namespace GGame
