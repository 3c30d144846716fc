/*
 * Turns the hall's presses into calls on the current GamePlay or UIManager; a press does nothing
 * when that instance is absent.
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
  // The close button is optional and is bound only if it is found, whereas the settings button is
  // bound without a check.
  if (FindButtonBelow(gameObject(), kCloseButton))
    BindButton(gameObject(), kCloseButton, *this, &MainScreen::ClickClose);
}

void MainScreen::OnClickLevel(int lv) {
  GamePlay* game = GamePlay::Instance();
  if (!game || lv > Game::User().LevelNum()) return;
  game->CurrentLevel = lv;
  game->ResetGame(false);
  game->EnterGameState();
}

void MainScreen::ClickClose() {
  if (GamePlay* game = GamePlay::Instance()) game->EnterGameState();
}

void MainScreen::ClickSetting() {
  if (UIManager* manager = UIManager::Instance()) manager->ShowSettingScreen();
}

}  // namespace GGame
