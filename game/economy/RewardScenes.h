#pragma once
// The reward pop-ups in the interface's style and the two small scenes that hold them, "CoinReward" and
// "SkinReward", each a canvas of its own drawn above the game's interface. Buttons carry stable object names:
// "get" (the rewarded video) and "nothanks".
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ui/UITheme.h"

namespace GGame {

eng::GameObject& BuildCoinRewardScreen(eng::Transform& parent, const UITheme& theme);
/// Registers both scenes (at the end of the build list).
void RegisterRewardScenes(eng::SceneManager& scenes, const UITheme& theme);

}  // namespace GGame
