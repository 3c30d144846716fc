#pragma once
// Button: raises onClick when tapped while interactable (its own flag and every CanvasGroup above it), and tints
// its target graphic for its visual state. Subclasses that tint differently override DoStateTransition.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng::ui {

struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  ///< seconds of unscaled time
};

class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Event<> onClick;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  ///< tinted; when unset, the graphic on the button's own object

  bool interactable() const { return interactable_; }
  void setInteractable(bool value);
  /// Own flag and the CanvasGroups above.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const { return state_; }

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

protected:
  /// Shows `state`; instant skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  glm::vec4 ColorFor(SelectionState state) const;

private:
  void SetState(SelectionState state, bool instant);
  bool interactable_ = true;
  SelectionState state_ = SelectionState::Normal;
  Tween tintTween_;
};

}  // namespace eng::ui
