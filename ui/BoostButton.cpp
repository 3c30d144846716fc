/*
 * The remaining boost seconds are read every frame and decide which of the two HUD objects shows,
 * so no one has to announce that a boost began or ended. A click asks for a rewarded video, and
 * its callback starts the boost.
 */
#include "ui/BoostButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/IncomeBoost.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AdFlow.h"
#include "ui/ButtonBinding.h"

namespace GGame {

void BoostButton::Awake() {
  BindButton(gameObject(), kButton, *this, &BoostButton::OnClick);
  if (Offer) Offer->SetActive(false);
  if (Countdown) Countdown->SetActive(false);
}

void BoostButton::Update() {
  const int64_t left = IncomeBoost::SecondsLeft();
  const bool offered = left <= 0 && Game::User().FinishGuide.Value();
  if (Offer && Offer->activeSelf() != offered) Offer->SetActive(offered);
  if (Countdown && Countdown->activeSelf() != (left > 0)) Countdown->SetActive(left > 0);
  // With a multiplier of 2 and 125 seconds left this reads "x2 2:05".
  if (left > 0 && CountdownText) CountdownText->text = fmt::format("x{} {}:{:02}", BoostRulesInUse().multiplier,
                                                                   left / 60, left % 60);
}

void BoostButton::OnClick() {
  if (asked_ || IncomeBoost::SecondsLeft() > 0) return;
  asked_ = true;
  ScreenServices::Current().PlayButtonSound();
  AdFlow::Rewarded(kPlacement, [self = eng::Ref<BoostButton>(this)](bool earned) {
    if (!self) return;
    // Cleared whether or not the video was earned, so a failed or abandoned video can be asked for
    // again.
    self->asked_ = false;
    if (earned && IncomeBoost::Start())
      eng::Trace::Event(kEvent, {{"seconds", IncomeBoost::SecondsLeft()}});
  });
}

}  // namespace GGame
