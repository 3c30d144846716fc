/*
 * Looks a button up by its object's name and attaches a handler; an unknown name costs a warning,
 * not a crash.
 */
#include "ui/ButtonBinding.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace GGame {

eng::ui::Button* FindButtonBelow(eng::GameObject& root, std::string_view name) {
  // Passing true takes in inactive objects, so buttons hidden at binding time are found. With
  // duplicate names the first one wins.
  for (eng::ui::Button* button : root.GetComponentsInChildren<eng::ui::Button>(true))
    if (button->gameObject().name == name) return button;
  return nullptr;
}

bool BindButton(eng::GameObject& root, std::string_view name, std::function<void()> onClick) {
  eng::ui::Button* button = FindButtonBelow(root, name);
  if (!button) {
    spdlog::warn("screen '{}' has no button '{}'", root.name, name);
    return false;
  }
  button->onClick.Add(std::move(onClick));
  return true;
}

}  // namespace GGame
