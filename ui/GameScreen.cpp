#include "ui/GameScreen.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "game/core/GamePlay.h"
#include "ui/AnimatorPose.h"
#include "ui/ButtonBinding.h"
#include "ui/NextIslandUI.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace GGame {

namespace {
// Interstitials on reset start above this level; the island game never gets there.
constexpr int kResetAdFromLevel = 3;
}  // namespace

void GameScreen::Awake() {
  eng::GameObject& root = gameObject();
  // Reset and settings are bound without a lookup first, so a HUD lacking either logs a warning;
  // the optional buttons below are tested to keep the log quiet.
  BindButton(root, kResetButton, *this, &GameScreen::OnClickReset);
  BindButton(root, kSettingsButton, *this, &GameScreen::OnClickSetting);
  // The template's buttons are optional on the island HUD.
  if (FindButtonBelow(root, kSkipButton)) BindButton(root, kSkipButton, *this, &GameScreen::OnClickSkip);
  if (FindButtonBelow(root, kBackButton)) BindButton(root, kBackButton, *this, &GameScreen::OnClickBack);
  if (FindButtonBelow(root, kShopButton)) BindButton(root, kShopButton, *this, &GameScreen::OnClickSkin);
}

void GameScreen::OnGameStart() {
  if (IdleScreen) IdleScreen->SetActive(true);
  if (BtnReset) BtnReset->gameObject().SetActive(true);
}

void GameScreen::OnStartGame() {
  if (IdleScreen) IdleScreen->SetActive(false);
}

void GameScreen::Hide() { gameObject().SetActive(false); }

void GameScreen::OnClickSkin() {
  if (UIManager* manager = UIManager::Instance()) manager->ShowShopScreen();
  ScreenServices& services = ScreenServices::Current();
  services.DE_Shop();
  services.PE_ClickShop(game.CurrentLevel);
}

void GameScreen::OnClickSetting() {
  ScreenServices::Current().PlayButtonSound();
  if (UIManager* manager = UIManager::Instance()) manager->ShowSettingScreen();
}

void GameScreen::OnClickBack() {
  if (NextIslandUI::Exists()) return;  // the crossing finishes first
  game.EnterHallState();
}

void GameScreen::OnClickSkip() {
  ScreenServices& services = ScreenServices::Current();
  services.PlayButtonSound();
  services.ShowRewardedVideo(
      [game = eng::Ref<GamePlay>(&game)](bool ok, bool rewarded, Advertiser) {
        GamePlay* live = game.Get();
        if (!live) return;  // the session ended before the video did
        ScreenServices::Current().SetLastRewardVideoLevel(live->CurrentLevel);
        if (!ok || !rewarded) return;
        live->ResetGame(false);
        live->EnterGameState();
      },
      AdPlacement::SkipReward);
}

void GameScreen::OnClickReset() {
  // While the travel pop-up shows, the gate has stored the new island and the pop-up has yet to switch to it.
  if (!game.IsPlaying() || NextIslandUI::Exists()) return;
  ScreenServices& services = ScreenServices::Current();
  services.PlayButtonSound();
  spdlog::info(kResetLog);
  const int level = game.CurrentLevel;
  ShowResetInterstitial(level);
  services.PE_ResetClick(level);
  services.PE_CompleteReplaypageTimes(level);
  game.ResetCount += 1;
  game.Restart();
  OnGameStart();
  PlayFromStart(BtnReset.Get(), kClickState);
}

void GameScreen::ShowResetInterstitial(int level) {
  ScreenServices& services = ScreenServices::Current();
  // The limit itself is excluded: level 3 never asks for an ad, level 4 is the first that may. The
  // cheap level test also spares the pacing check.
  if (level <= kResetAdFromLevel || !services.CanPlayInterstitial(level)) return;
  // The reset goes on at once; the callback only tells the pacing gate that an ad played.
  services.ShowInterstitial([level](bool ok, bool, Advertiser) {
    if (ok) ScreenServices::Current().PlayedInterstitialAds(level);
  });
}

void GameScreen::OnCountDownFinished() { game.GameSuccess(); }

}  // namespace GGame
