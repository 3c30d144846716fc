#pragma once
// Builds the result pop-ups and the skin reward offer in the interface's style, one copy under parent (a layer)
// each. Buttons carry stable object names: success "next"; fail "revive", "skip", "nothanks"; revive "retry",
// "nothanks"; skin reward "get", "nothanks"; the pause pop-up is tapped anywhere; the completion pop-up goes on
// by itself when its opening animation ends.
#include "engine/core/GameObject.h"
#include "ui/UITheme.h"

namespace GGame {

class GamePlay;

// The screens act on the controller they are given; it outlives them.
eng::GameObject& BuildSuccScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game);
eng::GameObject& BuildFailScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game);
eng::GameObject& BuildCompleteScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game);
/// The bar countdown; `withNumber` builds the second kind, which also counts down in figures.
eng::GameObject& BuildReviveScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game, bool withNumber);
eng::GameObject& BuildPausedScreen(eng::Transform& parent, const UITheme& theme);
/// The car-skin offer: "get" (the rewarded video) and "nothanks".
eng::GameObject& BuildSkinRewardScreen(eng::Transform& parent, const UITheme& theme, GamePlay& game);

}  // namespace GGame
