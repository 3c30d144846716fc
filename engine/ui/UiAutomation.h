#pragma once
// Pressing buttons the way a player does, for tests, the autoplay bot and scripted scenarios.
#include <glm/glm.hpp>
#include <string_view>

namespace eng {
class GameObject;
}

namespace eng::ui {

class Button;

/// The first active Button on an object of that name in any loaded scene, or null.
Button* FindButton(std::string_view objectName);
/// The first active Button of that name that a tap on its centre would reach (not covered by another element),
/// or null: of two panels with a "close" each, the one on top.
Button* FindReachableButton(std::string_view objectName);
/// The centre of the button's rect in reference units: where a tap on it goes down.
glm::vec2 PressPoint(Button& button);
/// The centre of an element's rect in reference units.
glm::vec2 TapPoint(GameObject& element);
/// A tap (down and up) at a point in reference units, through the event system, on a pointer id of its own.
void Tap(glm::vec2 at);
/// Taps the centre of the button's rect through the event system. True when the tap clicked this button
/// (it can miss: covered by another element, not interactable, behind a non-blocking group).
bool Press(Button& button);
/// Presses the reachable button of that name, else the first one (FindButton), as a player presses what is on
/// top; false when no such button exists.
bool PressButton(std::string_view objectName);

}  // namespace eng::ui
