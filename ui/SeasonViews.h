#pragma once
// SeasonViews: what the interface shows of the season: the offer of a new season on the all-islands banner and
// on the HUD (SeasonButton), and the HUD's bonus note beside the coin counter (SeasonBadge).
#include "game/core/Season.h"
#include "ui/UITheme.h"

namespace GGame {

class UIManager;

/// Adds the season's views to an interface built by BuildInterface.
void BuildSeasonViews(UIManager& ui, const UITheme& theme, Season& season);

}  // namespace GGame
