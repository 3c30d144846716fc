/*
 * Applies a button's state colour to all the graphics found below it, either at once or through
 * one fade for each.
 */
#include "ui/MultiImageButton.h"

#include "engine/core/GameObject.h"

namespace GGame {

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
  const glm::vec4 target = ColorFor(state);
  // Old fades must stop first, or they would keep writing their former target colour over the new
  // one.
  for (eng::Tween& fade : m_fades) fade.Kill();
  m_fades.clear();
  const bool now = instant || colors.fadeDuration <= 0.0f;
  for (eng::ui::Graphic* graphic : gameObject().GetComponentsInChildren<eng::ui::Graphic>(true)) {
    if (now) {
      graphic->tint = target;
      continue;
    }
    const eng::Ref<eng::ui::Graphic> g = graphic;
    m_fades.push_back(
        eng::Tweens::To<glm::vec4>(
            graphic, [g] { return g->tint; }, [g](glm::vec4 c) { g->tint = c; }, target, colors.fadeDuration)
            .SetEase(eng::Ease::Linear)
            .SetUpdate(true));
  }
}

}  // namespace GGame
