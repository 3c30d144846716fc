/*
 * Builds interface elements in layers: MakeElement creates and places an object, MakeImage and
 * MakeLabel add one component to it, and MakeButton puts a button on top of an image. The results
 * are references into objects that hang under the given parent.
 */
#include "ui/UIElements.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SpriteArt.h"

namespace GGame {

namespace {
// Icons fill this much of their button.
constexpr float kIconShare = 0.56f;
}  // namespace

eng::GameObject& MakeElement(eng::Transform& parent, std::string name, const Place& place) {
  eng::GameObject& object = *eng::CreateGameObject(std::move(name), &parent);
  eng::ui::RectTransform& rect = eng::ui::RectOf(object);
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

eng::ui::Image& MakeImage(eng::Transform& parent, std::string name, const Place& place, glm::vec4 color,
                          const std::string& sprite) {
  auto& image = *MakeElement(parent, std::move(name), place).AddComponent<eng::ui::Image>();
  image.color = color;
  // An empty sprite name gives a null sprite. A stretched Place has size 0, so MakeSprite draws
  // its picture as a 256-unit square.
  image.sprite = MakeSprite(sprite, place.size);
  return image;
}

eng::ui::Text& MakeLabel(eng::Transform& parent, std::string name, const Place& place, std::string text, float fontSize,
                         glm::vec4 color, eng::ui::TextAnchor alignment) {
  auto& label = *MakeElement(parent, std::move(name), place).AddComponent<eng::ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

void FitWidth(eng::ui::Text& label, float width) {
  const float needed = label.preferredWidth();
  // A label 600 units wide at font size 60 drops to 40 for a width of 400; one that fits is never
  // enlarged. The second test keeps an empty label from dividing by zero.
  if (needed > width && needed > 0.0f) label.fontSize *= width / needed;
}

eng::ui::Button& MakeButton(eng::Transform& parent, std::string name, const Place& place, glm::vec4 color,
                            const std::string& sprite, const std::string& icon, glm::vec4 iconColor) {
  eng::ui::Image& background = MakeImage(parent, std::move(name), place, color, sprite);
  eng::GameObject& object = background.gameObject();
  if (!icon.empty()) {
    // The shorter side sets the icon's size, so it stays square: 56 x 56 on a 200 x 100 button.
    const glm::vec2 iconSize = glm::vec2(glm::min(place.size.x, place.size.y) * kIconShare);
    // The icon takes no raycasts, so a press on it reaches the background that carries the button.
    MakeImage(object.transform(), "Icon", Place::At({0.5f, 0.5f}, {0, 0}, iconSize), iconColor, icon).raycastTarget =
        false;
  }
  return *object.AddComponent<eng::ui::Button>();
}

}  // namespace GGame
