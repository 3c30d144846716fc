/*
 * Makes the shared pieces of a pop-up as child objects and returns each by reference, so a caller
 * can hang further parts on it or store it in a screen's fields. Anchors and offsets fix the
 * places, while colours, sprites and most measures come from the theme. A video button is built in
 * layers: a plain wide button first, then two marks and the VideoButton component on top of it.
 */
#include "ui/PopupParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButtonAudioRegister.h"
#include "ui/VideoButton.h"

namespace GGame {

eng::AnimatorState AnimState(std::string name, float length, bool loop) {
  eng::AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  return state;
}

eng::Animator& AddAnimator(eng::GameObject& object, std::shared_ptr<const eng::AnimatorController> controller) {
  auto& animator = *object.AddComponent<eng::Animator>();
  animator.SetController(std::move(controller));
  return animator;
}

eng::GameObject& AddBackdrop(eng::Transform& parent, const UITheme& theme) {
  // Several pop-ups may share one parent, so the component is added only when it is missing; a
  // second backdrop there reuses the first one's.
  if (!parent.gameObject().GetComponent<UIButtonAudioRegister>())
    parent.gameObject().AddComponent<UIButtonAudioRegister>();
  eng::ui::Image& backdrop = MakeImage(parent, "Backdrop", Place::Stretch(), theme.colors.backdrop);
  backdrop.rectTransform().coversScreen = true;
  return backdrop.gameObject();
}

eng::Transform& AddPanel(eng::Transform& parent, const UITheme& theme, glm::vec2 size) {
  return MakeImage(parent, "Panel", Place::At(kAnchorCentre, {0, 0}, size), theme.colors.panel, theme.sprites.panel)
      .transform();
}

// The offset is negative because y grows upwards: with a margin of 40 the title hangs 40 units
// below the panel's top edge.
eng::ui::Text& AddTitle(eng::Transform& panel, const std::string& text, const UITheme& theme) {
  const auto& s = theme.sizes;
  return MakeLabel(panel, "Title", Place::At(kAnchorTop, {0, -s.margin}, {s.popupWidth, 120}), text, s.titleFont,
                   theme.colors.text);
}

eng::ui::Button& AddWideButton(eng::Transform& panel, const char* name, const std::string& label, float y,
                               glm::vec4 color, const UITheme& theme) {
  const auto& s = theme.sizes;
  eng::ui::Button& button =
      MakeButton(panel, name, Place::At(kAnchorCentre, {0, y}, {s.popupWidth * 0.7f, s.rowHeight * 0.8f}), color,
                 theme.sprites.pill);
  MakeLabel(button.transform(), "Text", Place::Stretch(), label, s.bodyFont, theme.colors.text);
  return button;
}

VideoButton& AddVideoButton(eng::Transform& panel, const char* name, const std::string& label, float y,
                            AdPlacement placement, const UITheme& theme) {
  return MakeVideoButton(AddWideButton(panel, name, label, y, theme.colors.switchOn, theme), placement, theme);
}

// The fields are filled in after AddComponent, so call this while the tree is still inactive, as
// inside BuildInactive; on an active object the component could wake with them empty.
VideoButton& MakeVideoButton(eng::ui::Button& button, AdPlacement placement, const UITheme& theme) {
  eng::Transform& t = button.transform();
  const float mark = theme.sizes.rowHeight * 0.5f;
  // Both marks take the same spot at the button's left side: with a row height of 100 each is 50
  // units square and offset by 50.
  eng::ui::Image& shine =
      MakeImage(t, "Shine", Place::At({0, 0.5f}, {mark, 0}, glm::vec2(mark)), theme.colors.coin, theme.sprites.newIcon);
  eng::ui::Image& loading = MakeImage(t, "Loading", Place::At({0, 0.5f}, {mark, 0}, glm::vec2(mark)),
                                      theme.colors.textDim, theme.sprites.resetIcon);
  shine.raycastTarget = loading.raycastTarget = false;
  auto& video = *button.gameObject().AddComponent<VideoButton>();
  video.Placement = placement;
  video.Button = &button;
  video.Shine = &shine.gameObject();
  video.Loading = &loading.gameObject();
  return video;
}

// Fully transparent and inactive at first, so the screen has to switch it on. Callers add it to
// the root after the panel, which puts it over the buttons.
eng::GameObject& AddTouchMask(eng::Transform& parent) {
  eng::GameObject& mask = MakeImage(parent, "TouchMask", Place::Stretch(), glm::vec4(0.0f)).gameObject();
  mask.SetActive(false);
  return mask;
}

}  // namespace GGame
