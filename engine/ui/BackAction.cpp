/*
 * Gathers the enabled back targets of all scenes, then tries them from last to first and taps the
 * first one that a pointer at its tap point would really reach.
 */
#include "engine/ui/BackAction.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAutomation.h"

namespace eng::ui {
namespace {

// The walk starts at the object itself, so an object counts as below itself; null gives false.
bool IsAtOrBelow(const GameObject* object, const GameObject& ancestor) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

}  // namespace

bool PressBack() {
  std::vector<Ref<BackTarget>> targets;
  for (Scene* scene : Engine::Current().scenes.AllScenes())
    scene->ForEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      if (BackTarget* target = o.GetComponent<BackTarget>(); target && target->enabled()) targets.emplace_back(target);
    });
  // Later-built pop-ups lie over earlier ones.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    BackTarget* target = it->Get();
    if (!target) continue;
    const glm::vec2 at = TapPoint(target->gameObject());
    const Graphic* hit = GetEventSystem().Raycast(at);
    // The hit may be a child such as a label. A target covered by something else is passed over
    // for the next one.
    if (!hit || !IsAtOrBelow(&hit->gameObject(), target->gameObject())) continue;
    // Recorded before the tap, because the tap's handlers may destroy the target whose name is
    // read here.
    Trace::Event(kBackEvent, {{"pressed", target->gameObject().name}});
    Tap(at);
    return true;
  }
  Trace::Event(kBackEvent, {{"pressed", ""}});
  return false;
}

}  // namespace eng::ui
