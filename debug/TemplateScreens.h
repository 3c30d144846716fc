#pragma once
// The template screens a tester can open by name, from the overlay's options page or with --debug-screen.
#include <span>
#include <string>
#include <string_view>

namespace debug {

struct TemplateScreen {
  const char* name;   ///< command-line name
  const char* label;  ///< overlay button text
  void (*open)();     ///< does nothing without a live screen manager or game controller
};

std::span<const TemplateScreen> TemplateScreens();
/// The names, comma separated, for help and error texts.
std::string TemplateScreenNames();
/// Opens the named screen; false for an unknown name. While a trace is written, the screen is followed: a
/// "template_screen" event with state "open" when it shows, "buttons" (each showing button's centre as window
/// fractions from the top-left) once it has settled, and "closed" when the game is back without it.
bool OpenTemplateScreen(std::string_view name);
/// Opens the named screen once `seconds` of game time have passed, after the start-up scene has entered the
/// playing state (which empties the pop-up layer).
void OpenTemplateScreenAfter(std::string name, float seconds);

}  // namespace debug
