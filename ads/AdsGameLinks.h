#pragma once
// The game's calls into advertising that its own layers cannot make (they sit below ads/): the hiring spot and
// panel hide the banner and ask for it again, the banner owner learns whether the hiring panel is open, and the
// desktop ad stand-in shows the game's own art.
// Call once at start-up, after AdsAnalyticsBoot; each call is skipped while its service is missing.
namespace GGame {

void LinkAdsToGame();

/// True while the screen manager's hiring panel object is active.
bool HirePanelShown();

}  // namespace GGame
