/*
 * Folds the CanvasGroups on an object and its ancestors into one GroupState.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

GroupState CombineGroups(const GroupState& parent, const GameObject& object) {
  GroupState s = parent;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    // Alphas of 0.5 above and 0.5 here give 0.25, while a switch that is once false stays false
    // further down.
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  return s;
}

GroupState GroupStateOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  // The climb ends at the nearest canvas, whose own groups still count, or at a root object.
  const bool isTop = object.GetComponent<Canvas>() != nullptr || parent == nullptr;
  const GroupState above = isTop ? GroupState{} : GroupStateOf(parent->gameObject());
  return CombineGroups(above, object);
}

}  // namespace eng::ui
