/*
 * Runs the revive offer from countdown to outcome. Start launches the tween that empties the bar;
 * its end, the refusal button and an earned video all lead to Close, and m_isRetry then decides in
 * OnAnimClose what follows. Tween and video callbacks hold a Ref and test it, since the screen may
 * be gone when they run.
 */
#include "ui/ReviveScreen.h"

#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AdFlow.h"
#include "ui/GameScreen.h"
#include "ui/UIManager.h"

namespace GGame {

void ReviveScreen::Start() {
  for (auto& sub : SubAnims)
    if (sub) sub->setEnabled(false);
  const int level = game.CurrentLevel;
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_ShowReviveScreen_Times(level); });
  auto& firstShown = Game::User().LevelFirstShowRevive;
  // Only the last level is stored, so repeated offers on one level count once, while a return
  // after another level counts again.
  if (firstShown.Value() != level) {
    firstShown.SetValue(level);
    AdFlow::Report([level](GAWrapper& ga) { ga.PE_ShowReviveScreen_People(level); });
  }
  eng::ui::Image* bar = CountdownBar.Get();
  if (bar) bar->setFillAmount(1.0f);
  eng::Ref<ReviveScreen> self(this);
  m_tweener = eng::Tweens::Float(this, 1.0f, 0.0f, kCountdownSeconds,
                                 [bar = CountdownBar](float v) {
                                   if (bar) bar->setFillAmount(v);
                                 })
                  .SetEase(eng::Ease::Linear)
                  .OnUpdate([self] {
                    if (self) self->OnCountdownStep();
                  })
                  .OnComplete([self] {
                    if (self) self->OnCountdownEnd();
                  });
  if (BtnNoThank) BtnNoThank->SetActive(false);
  Invoke(kShowNoThank, kNoThankDelay, [this] { ShowNoThank(); });
}

void ReviveScreen::ShowNoThank() {
  if (BtnNoThank) BtnNoThank->SetActive(true);
}

void ReviveScreen::OnAnimOpen() {
  // Stops the opening animator from posing the panel; Close enables it again.
  if (Anim) Anim->setEnabled(false);
  for (auto& sub : SubAnims)
    if (sub) sub->setEnabled(true);
}

bool ReviveScreen::HandleAnimationEvent(std::string_view handler) {
  if (handler == kAnimOpenEvent) {
    OnAnimOpen();
    return true;
  }
  if (handler == kAnimCloseEvent) {
    OnAnimClose();
    return true;
  }
  return false;
}

void ReviveScreen::OnClickRetry() {
  if (m_isClose) return;
  // Otherwise the countdown could run out and close the offer during the video.
  m_tweener.Pause();
  const int level = game.CurrentLevel;
  AdFlow::Report([level](GAWrapper& ga) { ga.PE_FailScreen_Retry(level); });
  AdFlow::Rewarded(AdPlacement::Retry, [self = eng::Ref<ReviveScreen>(this)](bool earned) {
    ReviveScreen* live = self.Get();
    if (!live) return;
    if (earned) {
      // Must be set before Close, which without an Anim calls OnAnimClose at once.
      live->m_isRetry = true;
      live->Close();
    } else {
      live->m_tweener.TogglePause();
    }
  });
}

void ReviveScreen::Close() {
  // A refusal leaves the tween running, so its end can still call Close; the flag makes that call
  // do nothing.
  if (m_isClose) return;
  m_isClose = true;
  for (auto& sub : SubAnims) {
    if (!sub) continue;
    sub->setEnabled(false);
    // A pulse may stop midway, say at 1.03, so the size is put back.
    sub->transform().setLocalScale(glm::vec3(1.0f));
  }
  if (BtnNoThank) BtnNoThank->SetActive(false);
  OnClosing();
  if (!Anim) {
    OnAnimClose();
    return;
  }
  Anim->setEnabled(true);
  Anim->Play(kCloseState);
}

void ReviveScreen::OnAnimClose() {
  if (!m_isRetry) {
    CloseWithoutRetry();
    return;
  }
  game.Restart();
  if (UIManager* ui = UIManager::Instance(); ui && ui->GameScreen) ui->GameScreen->OnGameStart();
}

void ReviveScreen::CloseWithoutRetry() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowCompleteScreen();
}

}  // namespace GGame
