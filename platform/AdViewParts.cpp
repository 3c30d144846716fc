/*
 * Builds the pieces from which the overlay and the banner strip are put together. MakeAdCanvas
 * gives the root object; panels and labels share one helper that places a rectangle under its
 * parent, and the house art and the mark are panels dressed with what CurrentHouseAd returns.
 */
#include "platform/AdViewParts.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/HouseAd.h"

namespace platform {

eng::GameObject& MakeAdCanvas(std::string name, int sortOrder) {
  eng::GameObject& object = *eng::CreateGameObject(std::move(name));
  eng::DontDestroyOnLoad(object);
  eng::ui::RectOf(object);
  object.AddComponent<eng::ui::Canvas>()->sortOrder = sortOrder;
  return object;
}

namespace {

eng::GameObject& MakeAdElement(eng::Transform& parent, std::string name, const AdPlace& place) {
  eng::GameObject& object = *eng::CreateGameObject(std::move(name), &parent);
  eng::ui::RectTransform& rect = eng::ui::RectOf(object);
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  // Equal anchors of (1, 1) put the pivot in that same corner, so the element hangs inwards from
  // it; anchors (0, 0) to (1, 0) put it in the middle of the bottom edge.
  rect.pivot = (place.anchorMin + place.anchorMax) * 0.5f;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

}  // namespace

eng::ui::Image& MakeAdPanel(eng::Transform& parent, std::string name, const AdPlace& place, glm::vec4 color) {
  auto& image = *MakeAdElement(parent, std::move(name), place).AddComponent<eng::ui::Image>();
  image.color = color;
  return image;
}

eng::ui::Text& MakeAdLabel(eng::Transform& parent, std::string name, const AdPlace& place, std::string text,
                           float fontSize, glm::vec4 color) {
  auto& label = *MakeAdElement(parent, std::move(name), place).AddComponent<eng::ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

eng::ui::Image& MakeHouseArt(eng::Transform& parent, const AdPlace& place) {
  const HouseAd& look = CurrentHouseAd();
  // White goes with a sprite; the accent colour fills the panel when the house ad has no art.
  eng::ui::Image& art = MakeAdPanel(parent, "ad_art", place, look.art ? glm::vec4(1.0f) : look.accent);
  if (look.art) art.sprite = look.art(place.size);
  art.raycastTarget = false;
  return art;
}

eng::ui::Image& MakeAdMark(eng::Transform& parent, const AdPlace& place, float fontSize) {
  const HouseAd& look = CurrentHouseAd();
  eng::ui::Image& badge = MakeAdPanel(parent, "ad_mark", place, look.accent);
  badge.raycastTarget = false;
  // The default place spans the whole badge.
  MakeAdLabel(badge.gameObject().transform(), "label", {}, look.mark, fontSize);
  return badge;
}

}  // namespace platform
