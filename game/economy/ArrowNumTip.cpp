/*
 * Shows a signed number in one of two labels and plays the matching state, whose end event
 * destroys the object.
 */
#include "game/economy/ArrowNumTip.h"

#include <cstdlib>
#include <fmt/format.h>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace GGame {

void ArrowNumTip::SetNum(int v) {
  const bool gain = v > 0;
  eng::ui::Text* label = (gain ? AddText : SubText).Get();
  // The sign is written separately, so abs keeps -5 from showing as "--5".
  if (label) label->text = fmt::format("{}{}", gain ? "+" : "-", std::abs(v));
  if (eng::Animator* a = Anim.Get()) a->Play(gain ? kAddState : kSubState);
}

void ArrowNumTip::OnAnimEnd() { eng::Destroy(gameObject()); }

bool ArrowNumTip::HandleAnimationEvent(std::string_view handler) {
  if (handler != kEndEvent) return false;
  OnAnimEnd();
  return true;
}

}  // namespace GGame
