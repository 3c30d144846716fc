/*
 * Polls for a ready video and turns the answer into the button's look: Update paces
 * UpdateVideoButton, which requests a load when nothing is ready and hands the state to Apply.
 */
#include "ui/VideoButton.h"

#include <fmt/format.h>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "ui/AdFlow.h"

namespace GGame {

void VideoButton::Update() {
  const float now = eng::Time::time();
  if (now - m_lastCheckVideoTime <= kCheckInterval) return;
  UpdateVideoButton(false);
  m_lastCheckVideoTime = now;
}

void VideoButton::SetNum(int num) {
  if (NumText) NumText->text = fmt::format("+{}", num);
}

void VideoButton::UpdateVideoButton(bool force) {
  if (AdFlow::IsRewardedReady(Placement)) {
    Enable(force);
    return;
  }
  const float now = eng::Time::time();
  // A live button that has lost its video loads at once; a waiting one asks again only 5 s after
  // its last request.
  if (m_enable || force || now - m_lastLoadTime >= kReloadInterval) {
    AdFlow::LoadRewarded(Placement);
    m_lastLoadTime = now;
  }
  Disable(force);
}

void VideoButton::Apply(bool enable, bool force) {
  // Start forces past this: m_enable begins false, so a first "not ready" would otherwise change
  // nothing.
  if (m_enable == enable && !force) return;
  m_enable = enable;
  if (Shine) Shine->SetActive(enable);
  if (Loading) Loading->SetActive(!enable);
  if (!Button) return;
  Button->setInteractable(enable);
  if (auto* anim = Button->gameObject().GetComponent<eng::Animator>()) anim->setEnabled(enable);
}

}  // namespace GGame
