/*
 * Decides which islands are open from the port costs left in the user's profile, and turns the
 * hall's clicks into a return to play, a voyage or the settings screen.
 */
#include "ui/MainScreen.h"

#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/ButtonBinding.h"
#include "ui/UIManager.h"

namespace GGame {

void MainScreen::Awake() {
  BindButton(gameObject(), kSettingsButton, *this, &MainScreen::ClickSetting);
  if (FindButtonBelow(gameObject(), kCloseButton))
    BindButton(gameObject(), kCloseButton, *this, &MainScreen::ClickClose);
}

// For lv 3 this reads parts 1 to 3 of island 2's port; a part with no record or a cost above 0
// keeps the island closed.
bool MainScreen::IslandOpened(int lv) {
  User& user = Game::User();
  if (lv < 1 || lv > user.IslandCount()) return false;
  if (lv == 1 || lv == user.LevelNum()) return true;
  // The port that opens island lv stands on island lv - 1.
  for (int part = 1; part <= 3; ++part)
    if (const IntAttrValue* cost = user.PortPart(lv - 1, part); !cost || cost->Value() > 0) return false;
  return true;
}

void MainScreen::OnClickLevel(int lv) {
  if (!IslandOpened(lv)) return;
  const int current = Game::User().LevelNum();
  game.ReturnToGame();
  // SailTo takes a zero-based index: from island 3 to island 1 it gets (0, true).
  if (lv != current) game.links.islands.SailTo(lv - 1, lv < current);
}

void MainScreen::ClickClose() { game.ReturnToGame(); }

void MainScreen::ClickSetting() {
  if (UIManager* manager = UIManager::Instance()) manager->ShowSettingScreen();
}

}  // namespace GGame
