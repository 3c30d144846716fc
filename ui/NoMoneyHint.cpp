/*
 * Each enable resets the canvas group and starts one delayed fade; each disable cancels it.
 */
#include "ui/NoMoneyHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace GGame {

namespace {
eng::ui::CanvasGroup& GroupOf(eng::GameObject& object) {
  auto* group = object.GetComponent<eng::ui::CanvasGroup>();
  return group ? *group : *object.AddComponent<eng::ui::CanvasGroup>();
}
}  // namespace

void NoMoneyHint::OnEnable() {
  eng::ui::CanvasGroup& group = GroupOf(gameObject());
  group.alpha = 1.0f;
  // The hint must not catch taps meant for what lies beneath it.
  group.blocksRaycasts = false;
  // The callback holds a checked reference to the object.
  eng::ui::UiTweens::Fade(group, 0.0f, fadeSeconds)
      .SetDelay(holdSeconds)
      .SetUpdate(true)
      .OnComplete([self = eng::Ref<eng::GameObject>(&gameObject())] {
        if (self) self->SetActive(false);
      });
}

void NoMoneyHint::OnDisable() {
  // A leftover fade could otherwise hide the hint during its next showing.
  if (auto* group = gameObject().GetComponent<eng::ui::CanvasGroup>()) eng::Tweens::Kill(*group);
}

}  // namespace GGame
