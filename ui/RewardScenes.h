#pragma once
// The reward pop-ups in the interface's style and the two small scenes that hold them, "CoinReward" and
// "SkinReward", each a canvas of its own drawn above the game's interface. Buttons carry stable object names:
// "get" (the rewarded video) and "nothanks".
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ui/UITheme.h"

#include <functional>

namespace GGame {

class GamePlay;

eng::GameObject& BuildCoinRewardScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game);
/// Registers both scenes (at the end of the build list). The controller loads them, so `controller` gives it
/// whenever one is built.
void RegisterRewardScenes(eng::SceneManager& scenes, const UITheme& theme, std::function<GamePlay*()> controller);

}  // namespace GGame
