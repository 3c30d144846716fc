#pragma once
// Finding a screen's buttons by object name and giving them their click operations.
#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
}
}  // namespace eng

namespace GGame {

/// The first Button below root (root included, hidden objects included) on an object named `name`, or null.
eng::ui::Button* FindButtonBelow(eng::GameObject& root, std::string_view name);
/// Adds onClick to that button; logs and returns false when the screen has no such button.
bool BindButton(eng::GameObject& root, std::string_view name, std::function<void()> onClick);

/// Binds a screen operation; the handler does nothing once the screen is gone.
template <class S>
bool BindButton(eng::GameObject& root, std::string_view name, S& screen, void (S::*operation)()) {
  return BindButton(root, name, [self = eng::Ref<S>(&screen), operation] {
    if (S* live = self.Get()) (live->*operation)();
  });
}

}  // namespace GGame
