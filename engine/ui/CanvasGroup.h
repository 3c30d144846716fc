#pragma once
// CanvasGroup: alpha and input switches for a whole subtree. Nested groups multiply their alpha and combine
// their switches (any group that is not interactable or does not block makes the subtree so).
#include "engine/core/Component.h"

namespace eng::ui {

class CanvasGroup final : public Component {
public:
  float alpha = 1.0f;          ///< multiplies the alpha of every graphic below
  bool interactable = true;    ///< false greys out buttons below and refuses their clicks
  bool blocksRaycasts = true;  ///< false lets pointers pass through the subtree to what lies beneath
};

/// What the groups on an object and its ancestors (up to its canvas) add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);
/// The state of `object`'s own groups applied on top of its parent's state (for top-down walks).
GroupState CombineGroups(const GroupState& parent, const GameObject& object);

}  // namespace eng::ui
