/*
 * Finds buttons by object name in the loaded scenes and clicks them with a pointer tap sent
 * through the event system, so an element on top can take it. PressButton picks the button; Press
 * turns its centre into reference units, taps there and listens on onClick to learn whether the
 * click arrived.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace eng::ui {

namespace {
// A pointer id of its own, so a scripted press never ends a finger's gesture.
constexpr int kAutomationPointerId = -100;
}  // namespace

Button* FindButton(std::string_view objectName) {
  Button* found = nullptr;
  for (Scene* scene : Engine::Current().scenes.AllScenes())
    scene->ForEachObject([&](GameObject& o) {
      // A match without a Button leaves found null, so a later object of the same name can still
      // supply one.
      if (!found && o.activeInHierarchy() && o.name == objectName) found = o.GetComponent<Button>();
    });
  return found;
}

namespace {
// True when a tap on the button's centre lands on it (or on a child of it), not on something drawn over it.
bool Reachable(Button& button) {
  const Graphic* hit = GetEventSystem().Raycast(PressPoint(button));
  for (const Transform* t = hit ? &hit->gameObject().transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &button.gameObject()) return true;
  return false;
}
}  // namespace

Button* FindReachableButton(std::string_view objectName) {
  Button* found = nullptr;
  for (Scene* scene : Engine::Current().scenes.AllScenes())
    scene->ForEachObject([&](GameObject& o) {
      if (found || !o.activeInHierarchy() || o.name != objectName) return;
      if (Button* b = o.GetComponent<Button>(); b && Reachable(*b)) found = b;
    });
  return found;
}

glm::vec2 TapPoint(GameObject& element) {
  const Canvas* canvas = element.GetComponentInParent<Canvas>();
  const glm::vec2 canvasPoint = RectOf(element).ScreenRect().center();
  // Canvas units times canvas scale give pixels, divided by screen scale give reference units: 100
  // at scales 2 and 1 becomes 200.
  const float toReference = canvas ? canvas->ScaleFactor() / GetScreen().ScaleFactor() : 1.0f;
  return canvasPoint * toReference;
}

glm::vec2 PressPoint(Button& button) { return TapPoint(button.gameObject()); }

void Tap(glm::vec2 at) {
  EventSystem& events = GetEventSystem();
  events.Process(PointerKind::Down, kAutomationPointerId, at);
  events.Process(PointerKind::Up, kAutomationPointerId, at);
}

bool Press(Button& button) {
  // A click handler may destroy the button, so it is looked up again after the tap.
  const Ref<Button> ref(&button);
  const glm::vec2 at = PressPoint(button);
  bool clicked = false;
  const auto id = button.onClick.Add([&clicked] { clicked = true; });
  Tap(at);
  // The handler refers to the local clicked, so it must not outlive this call.
  if (Button* b = ref.Get()) b->onClick.Remove(id);
  return clicked;
}

bool PressButton(std::string_view objectName) {
  Button* b = FindReachableButton(objectName);
  // A covered button is still tapped; Press then reports whether it was clicked.
  if (!b) b = FindButton(objectName);
  return b && Press(*b);
}

}  // namespace eng::ui
