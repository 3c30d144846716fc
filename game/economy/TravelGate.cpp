/*
 * Carries out a journey's bookkeeping at once and leaves the visible switch to the pop-up.
 */
#include "game/economy/TravelGate.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/CoinUI.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/NextIslandUI.h"
#include "ui/UIManager.h"

namespace GGame {

void TravelGate::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* avatar = AvatarOf(other)) Travel(IslandNum, back, *avatar, hiring_);
}

bool TravelGate::Travel(int island, bool back, PlayerController& avatar, Hiring& hiring) {
  if (NextIslandUI::Exists()) return false;           // a pop-up already switches the game elsewhere
  eng::PreferenceTransaction together(eng::Prefs());  // the island and the refunds of the units left behind
  // The profile stores the island number, so index 1 is saved as 2.
  Game::User().SetLevelNum(island + 1);
  if (UIManager* screens = UIManager::Instance()) screens->ShowNextIslandUI(island, back);
  hiring.SelectIsland(island);
  // SetLevel reads the player's current island, so it must follow SetLevelNum or the counter would
  // stay on the old balance.
  if (CoinUI* counter = CoinUI::Hud()) counter->SetLevel();
  avatar.Clear(island);
  return true;
}

}  // namespace GGame
