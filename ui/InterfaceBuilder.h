#pragma once
// Builds the game's interface: a canvas object "UI" carrying the UIManager, laid out for a portrait phone at the
// 1080 x 1920 reference resolution. In draw order: the touch pad, the hall, the HUD, the hiring panel slot, the
// tutorial screen, the no-money hint, the Popup layer, the Top layer and the loading cover (shown).
// The hiring panel (ui/HirePanel) is built hidden into its slot "HirePop" over the game's hiring.
// The settings, result, revive, pause and skin reward pop-ups are the manager's templates (ui/PopupScreenBuilder). Buttons carry stable object names ("reset",
// "settings", "sound", "vibrate", "close", "level1"...) so tests and the autoplay bot press them by name.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UITheme.h"

namespace eng::ui {
class Button;
}

namespace GGame {

class GamePlay;
class Hiring;
class IslandWorkers;
class ShopAssets;
class UIManager;
struct HirePanelDoor;

/// What the screens act on; all outlive the interface.
struct InterfaceLinks {
  GamePlay& game;
  ShopAssets& shop;         ///< the shop screen's catalogues
  Hiring& hiring;           ///< the model the hiring panel shows
  HirePanelDoor& hireDoor;  ///< what the hiring panel's close button asks
  IslandWorkers& workers;   ///< the model the hiring panel's worker row sells from
};

/// The canvas with everything above under parent (null: a root of the active scene).
UIManager& BuildInterface(eng::Transform* parent, const UITheme& theme, const InterfaceLinks& links);
/// A round HUD button in a top corner ({0, 1} or {1, 1}); `row` counts buttons down from the corner.
eng::ui::Button& CornerButton(eng::Transform& parent, const char* name, glm::vec2 corner, const std::string& icon,
                              const UITheme& theme, int row = 0);
/// A short word under a HUD corner button saying what it does, on a dim pill so it reads over the island.
void AddCaption(eng::ui::Button& button, const std::string& caption, const UITheme& theme);
/// One settings pop-up under parent (a layer).
eng::GameObject& BuildSettingScreen(eng::Transform& parent, const UITheme& theme);

}  // namespace GGame
