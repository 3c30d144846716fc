#pragma once
// Parts every pop-up of the interface is made of: an inactive build (so screen components wake with their fields
// set), the dimming backdrop, the centred panel, titles, wide buttons and simple animator controllers.
#include <memory>
#include <string>

#include "analytics/AdTypes.h"
#include "engine/anim/Animator.h"
#include "ui/UIElements.h"
#include "ui/UITheme.h"

namespace eng::ui {
class Button;
}

namespace GGame {

inline constexpr glm::vec2 kAnchorTop{0.5f, 1}, kAnchorTopRight{1, 1}, kAnchorCentre{0.5f, 0.5f},
    kAnchorBottom{0.5f, 0};

/// Builds `fill` under an inactive object, so the screen components added last wake only once their fields are set.
template <class Fill>
eng::GameObject& BuildInactive(eng::Transform& parent, std::string name, const Place& place, Fill fill) {
  eng::GameObject& object = MakeElement(parent, std::move(name), place);
  object.SetActive(false);
  fill(object);
  object.SetActive(true);
  return object;
}

eng::AnimatorState AnimState(std::string name, float length, bool loop = false);
eng::Animator& AddAnimator(eng::GameObject& object, std::shared_ptr<const eng::AnimatorController> controller);

/// A full-screen dimmer that also keeps taps from reaching what lies under a pop-up; the pop-up's buttons get
/// their click sound (UIButtonAudioRegister on `parent`).
eng::GameObject& AddBackdrop(eng::Transform& parent, const UITheme& theme);
eng::Transform& AddPanel(eng::Transform& parent, const UITheme& theme, glm::vec2 size);
/// A title line at the top of a panel.
eng::ui::Text& AddTitle(eng::Transform& panel, const std::string& text, const UITheme& theme);
/// A wide labelled button of a panel, centred `y` units above the panel's middle.
eng::ui::Button& AddWideButton(eng::Transform& panel, const char* name, const std::string& label, float y,
                               glm::vec4 color, const UITheme& theme);
class VideoButton;

/// Makes `button` a rewarded-video button for `placement`, with its shine and loading marks.
VideoButton& MakeVideoButton(eng::ui::Button& button, AdPlacement placement, const UITheme& theme);
/// A wide rewarded-video button for `placement` with its shine and loading marks.
VideoButton& AddVideoButton(eng::Transform& panel, const char* name, const std::string& label, float y,
                            AdPlacement placement, const UITheme& theme);
/// A hidden full-screen cover that swallows taps while it shows.
eng::GameObject& AddTouchMask(eng::Transform& parent);

}  // namespace GGame
