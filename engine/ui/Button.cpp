/*
 * Keeps a button's selection state in step with pointer events and shows it as a tint. Changes go
 * through SetState, which stores the state and calls the virtual DoStateTransition, so a subclass
 * can replace the look and keep the logic. Interactability is worked out afresh at each event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace eng::ui {

void Button::OnEnable() { SetState(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true); }

void Button::setInteractable(bool value) {
  interactable_ = value;
  SetState(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, false);
}

bool Button::IsInteractable() const { return interactable_ && GroupStateOf(gameObject()).interactable; }

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetState(SelectionState::Pressed, false);
}

void Button::OnPointerUp(const PointerEventData&) {
  SetState(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, false);
}

// Checked again at click time, since the button may have been switched off after the press.
void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

glm::vec4 Button::ColorFor(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal: return colors.normalColor;
    case SelectionState::Highlighted: return colors.highlightedColor;
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Selected: return colors.selectedColor;
    case SelectionState::Disabled: return colors.disabledColor;
  }
  return glm::vec4(1.0f);
}

void Button::DoStateTransition(SelectionState state, bool instant) {
  Graphic* g = targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Graphic>();
  if (!g) return;
  // The multiplier scales alpha too: with 2, the default disabled alpha of 0.5 becomes 1.
  const glm::vec4 to = ColorFor(state) * colors.colorMultiplier;
  // Stops a running fade even for an instant change; otherwise it would go on overwriting the new
  // tint.
  tintTween_.Kill();
  if (instant || colors.fadeDuration <= 0.0f) {
    g->tint = to;
    return;
  }
  // Fades from the tint shown now, so a release in the middle of the press fade does not jump.
  tintTween_ = Tweens::To<glm::vec4>(
                   g, [g] { return g->tint; }, [g](glm::vec4 c) { g->tint = c; }, to, colors.fadeDuration)
                   .SetEase(Ease::Linear)
                   .SetUpdate(true);
}

void Button::SetState(SelectionState state, bool instant) {
  state_ = state;
  DoStateTransition(state, instant);
}

}  // namespace eng::ui
